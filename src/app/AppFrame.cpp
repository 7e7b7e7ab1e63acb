/*
 * Passes window events on to the listeners in the order they were added, and carries their drawing
 * to the window in two steps. Listeners paint into the back buffer, and the painted area is then
 * copied to the front canvas, which has the size of the client area. Paint requests go the other
 * way, from the screens to the widget. Without a window, requests are refused or ignored, but the
 * zoom, style and listeners are kept, so they may be set before createWindow().
 */
#include "app/AppFrame.h"

#include "app/FrameWidget.h"
#include "app/TimerTable.h"
#include "app/WindowZoom.h"
#include "platform/Blit.h"
#include "platform/DialogZoom.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QIcon>
#include <QRegion>
#include <array>

namespace {
constexpr int kBackBufferWidth = 640;
constexpr int kBackBufferHeight = 480;
constexpr int kIconNumber = 107;

struct StyleFlag {
    unsigned style;
    Qt::WindowFlags flags;
};
// Which window decorations each style bit asks for.
const std::array<StyleFlag, 4> kStyleFlags = {{
    {0x00C00000, Qt::WindowTitleHint},                                  // caption
    {0x00080000, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint}, // system menu
    {0x00020000, Qt::WindowMinimizeButtonHint},                         // minimise box
    {0x00010000, Qt::WindowMaximizeButtonHint},                         // maximise box
}};

Qt::WindowFlags windowFlagsFor(unsigned style) {
    // CustomizeWindowHint switches off Qt's default decorations, so the window gets just what the
    // table adds. A style of 0x00C00000 gives a title bar with no buttons; the default 0x00CF0000
    // matches all four rows.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    for (const StyleFlag& entry : kStyleFlags)
        if (style & entry.style)
            flags |= entry.flags;
    return flags;
}

QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}
// Adds the size because QRect::right() is the last pixel inside: for left 10 and width 5 it gives
// 14, where Rect needs 15.
Rect toRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
} // namespace

AppFrame::AppFrame() : timers_(std::make_unique<TimerTable>(*this)) {}

// Defined here because unique_ptr needs the full TimerTable and FrameWidget types to delete them,
// and the header only declares them.
AppFrame::~AppFrame() = default;

bool AppFrame::createWindow(int clientWidth, int clientHeight) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false; // widgets need an application with a display
    clientWidth_ = std::max(clientWidth, 0);
    clientHeight_ = std::max(clientHeight, 0);
    // The old window goes before its replacement is made, so pointers from window() end here.
    widget_.reset();
    front_ = Canvas(); // made at the new size when first drawn on
    // Dialogs over the window follow its zoom.
    DialogZoom::install();
    widget_ =
        std::make_unique<FrameWidget>(*this, clientWidth_, clientHeight_, windowFlagsFor(style_));
    // Applies a zoom that was set before there was a window.
    widget_->setZoom(zoom_);
    return true;
}

// The icon's pictures, every size up to 256 pixels, are a large property for
// the display to take in; given once the window shows its first picture (see
// FrameWidget::paintEvent), they do not hold it back.
void AppFrame::giveIcon() {
    const QIcon icon = Resources::icon(kIconNumber); // null when the resource is missing
    if (widget_ && !icon.isNull())
        widget_->setWindowIcon(icon);
}

// The two big canvases are made when first drawn on, so that the window is
// not kept waiting for their memory.
Canvas& AppFrame::backBuffer() {
    if (backBuffer_.isEmpty()) {
        backBuffer_ = Canvas(kBackBufferWidth, kBackBufferHeight); // black
        backBuffer_.selectBrush(kBlack);
        backBuffer_.selectPen(kBlack);
    }
    return backBuffer_;
}

Canvas& AppFrame::frontCanvas() {
    // With an empty client area the canvas stays empty, and the next call tries again.
    if (front_.isEmpty() && clientWidth_ > 0 && clientHeight_ > 0)
        front_ = Canvas(clientWidth_, clientHeight_);
    return front_;
}

int AppFrame::largestZoom() const {
    return WindowZoom::kLargest;
}

bool AppFrame::setZoom(int zoom) {
    if (!WindowZoom::isValid(zoom))
        return false;
    zoom_ = zoom;
    if (widget_)
        widget_->setZoom(zoom);
    return true;
}

AppFrame* AppFrame::owning(const QWidget* window) {
    // The cast gives null for a null pointer too.
    const auto* widget = qobject_cast<const FrameWidget*>(window);
    return widget ? &widget->frame() : nullptr;
}

void AppFrame::setReadout(int id, ReadoutRole role, const Rect& area, const QString& text) {
    if (widget_)
        widget_->readouts().set(id, role, toQRect(area), text);
}

void AppFrame::focusReadout(int id) {
    if (widget_)
        widget_->readouts().focus(id);
}

void AppFrame::clearReadouts() {
    if (widget_)
        widget_->readouts().clear();
}

QString AppFrame::readout(int id) const {
    return widget_ ? widget_->readouts().text(id) : QString();
}

bool AppFrame::show() {
    if (widget_) {
        widget_->show();
        widget_->requestPaint(widget_->clientRect(), true);
        widget_->paintPending(); // painted once before the listeners hear of it
    }
    // Goes by index because a listener may add another during the call, which can move the
    // vector's storage and would break an iterator. The newcomer is then reached in the same
    // round. The dispatch loops below work alike.
    for (size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]->onShow(5);
    return true;
}

bool AppFrame::addListener(EventListener* listener) {
    if (!listener)
        return false;
    // The frame does not own the listener, which must outlive its use here. One added twice hears
    // each event twice.
    listeners_.push_back(listener);
    welcome(*listener);
    return true;
}

bool AppFrame::addTimer(int timerId, int intervalMs, EventListener* listener) {
    // Bound before the start; if the start fails the id ends up unbound, even when another
    // listener held it before.
    timerListeners_[timerId] = listener;
    if (!timers_->start(timerId, intervalMs)) {
        removeTimer(timerId);
        return false;
    }
    return true;
}

void AppFrame::removeTimer(int timerId) {
    timers_->stop(timerId);
    timerListeners_.erase(timerId);
}

bool AppFrame::isTimerBound(int timerId) const {
    return timerListeners_.count(timerId) != 0;
}

int AppFrame::timerInterval(int timerId) const {
    return timers_->interval(timerId);
}

bool AppFrame::invalidate(const Rect* rect) {
    if (!widget_)
        return false;
    const Rect client{0, 0, clientWidth_, clientHeight_};
    widget_->requestPaint(regionOf(rect ? *rect : client), false);
    return true;
}

// The screens ask for the same few areas frame after frame (the board, the
// whole client area); each one's region is made once and then shared, so that
// asking again allocates nothing.
const QRegion& AppFrame::regionOf(const Rect& rect) {
    for (const auto& [area, region] : askedAreas_)
        if (area == rect)
            return region;
    // The slots are replaced in turn: with four of them, a fifth different area overwrites the
    // first. The returned reference is therefore good only until its slot is reused, so use it at
    // once.
    auto& slot = askedAreas_[nextAskedArea_];
    nextAskedArea_ = (nextAskedArea_ + 1) % askedAreas_.size();
    slot = {rect, QRegion(toQRect(rect))};
    return slot.second;
}

bool AppFrame::invalidateRegion(const QRegion& region) {
    if (!widget_)
        return false;
    widget_->requestPaint(region, false);
    return true;
}

void AppFrame::setBackgroundImage(const Picture& image) {
    background_ = image;
    if (widget_)
        widget_->requestPaint(widget_->clientRect(), true);
}

void AppFrame::setBackgroundColour(Colour colour) {
    backgroundColour_ = colour;
}

QWidget* AppFrame::window() const {
    return widget_.get();
}

Canvas& AppFrame::windowDC() {
    if (widget_)
        widget_->requestFlush();
    return frontCanvas();
}

bool AppFrame::dispatchClose() {
    bool mayClose = true;
    // onClose() stands left of &&, so every listener is asked even after one has refused.
    for (size_t i = 0; i < listeners_.size(); ++i)
        mayClose = listeners_[i]->onClose() && mayClose;
    if (mayClose)
        destroyWindow();
    return mayClose;
}

void AppFrame::destroyWindow() {
    if (!widget_)
        return;
    // The widget is hidden, not deleted, so window() stays valid until the frame goes or
    // createWindow() runs again.
    capture_ = false;
    widget_->hide();
    postQuit(0);
}

bool AppFrame::dispatchCommand(int id, int notifyCode, std::intptr_t control) {
    // The call stands left of ||, so a listener that handles the event does not keep it from the
    // later ones. The other dispatch functions with a handled or taken result rely on the same
    // order.
    bool handled = false;
    for (size_t i = 0; i < listeners_.size(); ++i)
        handled = listeners_[i]->onCommand(id, notifyCode, control) || handled;
    return handled;
}

bool AppFrame::dispatchFileDrop(const QString& path, bool onlyAsk) {
    bool taken = false;
    for (size_t i = 0; i < listeners_.size(); ++i)
        taken = listeners_[i]->onFileDrop(path, onlyAsk) || taken;
    return taken;
}

void AppFrame::dispatchPaint(const Rect& updateRect) {
    paintBackBuffer(updateRect);
    copyRectToFront(updateRect);
}

// Listeners are given one bounding rectangle, but only the region's own parts are copied. For 10 x
// 10 squares at (0, 0) and (90, 90) they paint 100 x 100 pixels, of which 200 pixels reach the
// front canvas.
void AppFrame::paintArea(const QRegion& area) {
    paintBackBuffer(toRect(area.boundingRect()));
    copyToFront(area);
}

void AppFrame::paintBackBuffer(const Rect& updateRect) {
    // The picture is drawn whole, not just inside updateRect, so it also covers what listeners
    // painted elsewhere in the back buffer. It must come first, and later listeners paint over
    // earlier ones.
    if (clientWidth_ != 0 && !background_.isEmpty())
        background_.drawAt(backBuffer(), 0, 0);
    for (size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i]->onPaint(backBuffer(), &updateRect);
}

void AppFrame::copyToFront(const QRegion& area) {
    for (const QRect& r : area)
        copyRectToFront({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

// A rectangle needs no region: a frame copies its own without making one.
void AppFrame::copyRectToFront(const Rect& r) {
    if (r.width() > 0 && r.height() > 0)
        bitBlt(frontCanvas(), r.left, r.top, r.width(), r.height(), backBuffer(), r.left, r.top,
               RasterOp::SrcCopy);
}

bool AppFrame::dispatchMouseDown(unsigned keys, unsigned x, unsigned y) {
    // Set before the loop, so hasCapture() is already true inside onMouseDown(); on release it is
    // already false inside onMouseUp().
    capture_ = true;
    bool handled = false;
    for (size_t i = 0; i < listeners_.size(); ++i)
        handled = listeners_[i]->onMouseDown(keys, x, y) || handled;
    return handled;
}

bool AppFrame::dispatchMouseMove(unsigned keys, unsigned x, unsigned y) {
    // Only the left and right buttons make a drag; with any other button held it stays a plain
    // move.
    const bool drag = keys & (MouseKeys::LeftButton | MouseKeys::RightButton);
    bool handled = false;
    for (size_t i = 0; i < listeners_.size(); ++i)
        handled = (drag ? listeners_[i]->onMouseDrag(keys, x, y)
                        : listeners_[i]->onMouseMove(keys, x, y)) ||
                  handled;
    return handled;
}

bool AppFrame::dispatchMouseUp(unsigned keys, unsigned x, unsigned y) {
    capture_ = false;
    bool handled = false;
    for (size_t i = 0; i < listeners_.size(); ++i)
        handled = listeners_[i]->onMouseUp(keys, x, y) || handled;
    return handled;
}

bool AppFrame::dispatchKeyDown(unsigned key, unsigned keys) {
    bool handled = false;
    for (size_t i = 0; i < listeners_.size(); ++i)
        handled = listeners_[i]->onKeyDown(key, keys) || handled;
    return handled;
}

bool AppFrame::dispatchTimer(int timerId, std::intptr_t param) {
    auto bound = timerListeners_.find(timerId);
    if (bound == timerListeners_.end())
        return false;
    // The pointer is copied out and the map entry is not touched after the call, so a listener may
    // remove its own timer from onTimer(). An id bound to null still counts as handled.
    if (EventListener* listener = bound->second)
        listener->onTimer(timerId, param);
    return true;
}

void AppFrame::postQuit(int exitCode) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // Queued, because exit() does nothing while no event loop runs: a quit posted before the loop
    // starts is carried out once it does. The code is captured by value, as this call has returned
    // by then.
    QMetaObject::invokeMethod(
        app, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}
