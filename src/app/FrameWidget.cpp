#include "app/FrameWidget.h"

#include "app/AccessibleFrame.h"
#include "app/AppFrame.h"
#include "app/ButtonWidget.h"
#include "app/CanvasReadouts.h"
#include "app/EventListener.h"
#include "app/TouchScreenPoint.h"
#include "app/WindowZoom.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace {
// The steady clock's nanoseconds (the system's monotonic clock), so that the
// process that started us can compare it with its own start time.
void writePaintTime(const QByteArray& path) {
    if (FILE* out = std::fopen(path.constData(), "w")) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(out, "%lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fclose(out);
    }
}
} // namespace

FrameWidget::FrameWidget(AppFrame& frame, int clientWidth, int clientHeight, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), frame_(frame), clientSize_(clientWidth, clientHeight),
      firstPaintLog_(qgetenv("ZELVO_FIRST_PAINT_LOG")),
      readouts_(std::make_unique<CanvasReadouts>(*this)) {
    QAccessible::installFactory(&AccessibleFrame::create); // once: Qt ignores a repeat
    setFixedSize(clientSize_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true); // plain moves reach the listeners too
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
}

// One local file, or nothing.
QString FrameWidget::droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

void FrameWidget::dragEnterEvent(QDragEnterEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (!path.isEmpty() && frame_.dispatchFileDrop(path, true))
        event->acceptProposedAction();
}

void FrameWidget::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (!path.isEmpty() && frame_.dispatchFileDrop(path, false))
        event->acceptProposedAction();
}

FrameWidget::~FrameWidget() = default;

void FrameWidget::setZoom(int zoom) {
    zoom_ = zoom;
    setProperty("windowZoom", zoom); // dialogs keep their place over the centre
    setFixedSize(clientSize_ * zoom);
    for (ButtonWidget* button : findChildren<ButtonWidget*>(Qt::FindDirectChildrenOnly))
        button->setZoom(zoom);
    update();
}

QRegion FrameWidget::zoomed(const QRegion& gameArea) const {
    return WindowZoom::enlarged(gameArea, zoom_);
}

QRegion FrameWidget::unzoomed(const QRegion& screenArea) const {
    return WindowZoom::reduced(screenArea, zoom_);
}

void FrameWidget::requestPaint(const QRegion& area, bool erase) {
    pending_ += area;
    if (erase)
        erasing_ += area;
    update(zoomed(area));
}

void FrameWidget::requestFlush() {
    update();
}

void FrameWidget::paintPending() {
    runPaintPath(pending_);
}

void FrameWidget::runPaintPath(const QRegion& area) {
    const QRegion clipped = area & clientRect();
    const QRegion erase = erasing_ & clipped;
    pending_ -= area;
    erasing_ -= area;
    if (clipped.isEmpty())
        return;
    Canvas& front = frame_.frontCanvas();
    for (const QRect& r : erase)
        front.fill({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()},
                   frame_.backgroundColour());
    frame_.paintArea(clipped);
}

// Nearest neighbour (QPainter's default without smooth pixmap transforms):
// every game pixel becomes a sharp square.
void FrameWidget::paintEvent(QPaintEvent* event) {
    const QRegion gameArea = unzoomed(event->region());
    runPaintPath(pending_ & gameArea);
    QPainter painter(this);
    const QRect area = gameArea.boundingRect() & clientRect();
    const QRect target = zoomed(QRegion(area)).boundingRect();
    painter.drawImage(target, frame_.frontCanvas().image(), area);
    if (!firstPaintLog_.isEmpty()) {
        writePaintTime(firstPaintLog_);
        firstPaintLog_.clear();
    }
    if (!iconGiven_) { // once this picture is on the screen
        iconGiven_ = true;
        QMetaObject::invokeMethod(
            this, [this] { frame_.giveIcon(); }, Qt::QueuedConnection);
    }
}

unsigned FrameWidget::toWord(qreal coordinate) {
    const long long whole = static_cast<long long>(std::floor(coordinate));
    return static_cast<unsigned>(static_cast<unsigned long long>(whole) & 0xFFFFu);
}

unsigned FrameWidget::toGameWord(qreal coordinate, int zoom) {
    return toWord(std::floor(coordinate / zoom));
}

unsigned FrameWidget::keysOf(const QMouseEvent& event) {
    unsigned keys = 0;
    if (event.buttons() & Qt::LeftButton)
        keys |= MouseKeys::LeftButton;
    if (event.buttons() & Qt::RightButton)
        keys |= MouseKeys::RightButton;
    if (event.buttons() & Qt::MiddleButton)
        keys |= MouseKeys::MiddleButton;
    if (event.modifiers() & Qt::ShiftModifier)
        keys |= MouseKeys::Shift;
    if (event.modifiers() & Qt::ControlModifier)
        keys |= MouseKeys::Control;
    return keys;
}

bool FrameWidget::isDispatchedButton(Qt::MouseButton button) {
    return button == Qt::LeftButton || button == Qt::RightButton;
}

// Qt keeps the mouse grabbed for this widget from a press until the last
// button is up, so a drag that leaves the window still arrives here.
void FrameWidget::mousePressEvent(QMouseEvent* event) {
    if (!isDispatchedButton(event->button()))
        return;
    frame_.dispatchMouseDown(keysOf(*event), toGameWord(event->position().x(), zoom_),
                             toGameWord(event->position().y(), zoom_));
}

// The window has no double clicks: the second press is a press like the first.
void FrameWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void FrameWidget::mouseMoveEvent(QMouseEvent* event) {
    frame_.dispatchMouseMove(keysOf(*event), toGameWord(event->position().x(), zoom_),
                             toGameWord(event->position().y(), zoom_));
}

void FrameWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!isDispatchedButton(event->button()))
        return;
    frame_.dispatchMouseUp(keysOf(*event), toGameWord(event->position().x(), zoom_),
                           toGameWord(event->position().y(), zoom_));
}

// The frame decides: it hides the window and ends the loop itself when every
// listener agrees, so Qt's own close handling never runs.
void FrameWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    frame_.dispatchClose();
}

namespace {
// Keypad digits stand for the keys printed beside them, so Num Lock does not matter.
constexpr std::array<std::pair<int, unsigned>, 19> kVirtualKeys{{
    {Qt::Key_Tab, VirtualKey::Tab},       {Qt::Key_Backtab, VirtualKey::Tab},
    {Qt::Key_Return, VirtualKey::Return}, {Qt::Key_Enter, VirtualKey::Return},
    {Qt::Key_Escape, VirtualKey::Escape}, {Qt::Key_Space, VirtualKey::Space},
    {Qt::Key_PageUp, VirtualKey::PageUp}, {Qt::Key_PageDown, VirtualKey::PageDown},
    {Qt::Key_End, VirtualKey::End},       {Qt::Key_Home, VirtualKey::Home},
    {Qt::Key_Left, VirtualKey::Left},     {Qt::Key_Up, VirtualKey::Up},
    {Qt::Key_Right, VirtualKey::Right},   {Qt::Key_Down, VirtualKey::Down},
    {Qt::Key_F1, VirtualKey::F1},         {Qt::Key_7, VirtualKey::Home},
    {Qt::Key_9, VirtualKey::PageUp},      {Qt::Key_1, VirtualKey::End},
    {Qt::Key_3, VirtualKey::PageDown},
}};
constexpr std::array<std::pair<int, unsigned>, 4> kKeypadArrows{{
    {Qt::Key_8, VirtualKey::Up},
    {Qt::Key_2, VirtualKey::Down},
    {Qt::Key_4, VirtualKey::Left},
    {Qt::Key_6, VirtualKey::Right},
}};

bool isArrow(unsigned key) {
    return key >= VirtualKey::Left && key <= VirtualKey::Down;
}
} // namespace

unsigned FrameWidget::virtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return unsigned(key); // Qt's letters are their capital ASCII codes too
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (digit && !keypad)
        return 0;
    for (const auto& [qtKey, virtualKey] : kKeypadArrows)
        if (keypad && key == qtKey)
            return virtualKey;
    for (const auto& [qtKey, virtualKey] : kVirtualKeys)
        if (key == qtKey)
            return virtualKey;
    return 0;
}

unsigned FrameWidget::keysOf(const QKeyEvent& event) {
    unsigned keys = 0;
    if (event.modifiers() & Qt::ShiftModifier || event.key() == Qt::Key_Backtab)
        keys |= MouseKeys::Shift;
    if (event.modifiers() & Qt::ControlModifier)
        keys |= MouseKeys::Control;
    return keys;
}

bool FrameWidget::focusNextPrevChild(bool) {
    return false;
}

// A held key repeats only the cursor's steps: a held Return makes one move.
void FrameWidget::keyPressEvent(QKeyEvent* event) {
    const int step = WindowZoom::stepFor(*event);
    if (step != 0) {
        frame_.changeZoom(zoom_ + step);
        return;
    }
    const unsigned key = virtualKeyOf(*event);
    if (key != 0 && event->isAutoRepeat() && !isArrow(key))
        return;
    if (key == 0 || !frame_.dispatchKeyDown(key, keysOf(*event)))
        QWidget::keyPressEvent(event);
}

// A touch screen's first point: down, drag and up as the left button. The mouse
// that Qt would make of it instead stays away while the window takes touches.
bool FrameWidget::event(QEvent* event) {
    if (!isTouchScreenEvent(*event))
        return QWidget::event(event);
    event->accept();
    const std::optional<QPointF> point = firstTouchPoint(*event);
    if (!point)
        return true;
    const QEvent::Type type = event->type();
    const QPointF at = *point;
    const unsigned x = toGameWord(at.x(), zoom_);
    const unsigned y = toGameWord(at.y(), zoom_);
    if (type == QEvent::TouchBegin)
        frame_.dispatchMouseDown(MouseKeys::LeftButton, x, y);
    else if (type == QEvent::TouchUpdate)
        frame_.dispatchMouseMove(MouseKeys::LeftButton, x, y);
    else
        frame_.dispatchMouseUp(0, x, y);
    return true;
}

// A title bar drawn by the program itself (Qt's own on Wayland) offers a
// maximise button whatever the window asks for: the fixed window stays as it is.
void FrameWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
}
