#include "app/FrameWidget.h"

#include "app/AppFrame.h"
#include "app/ButtonWidget.h"
#include "app/EventListener.h"
#include "app/WindowZoom.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

FrameWidget::FrameWidget(AppFrame& frame, int clientWidth, int clientHeight, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), frame_(frame), clientSize_(clientWidth, clientHeight) {
    setFixedSize(clientSize_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // plain moves reach the listeners too
}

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
    Canvas& front = frame_.front_;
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
    painter.drawImage(target, frame_.front_.image(), area);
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

void FrameWidget::keyPressEvent(QKeyEvent* event) {
    const int step = WindowZoom::stepFor(*event);
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    frame_.changeZoom(zoom_ + step);
}
