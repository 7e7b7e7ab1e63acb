#include "app/ButtonWidget.h"

#include "app/ShapedButton.h"
#include "app/TouchScreenPoint.h"
#include "app/WindowZoom.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

ButtonWidget::ButtonWidget(ShapedButton& button, QWidget* parent)
    : QWidget(parent), button_(&button) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

// Deleted with its parent window before the button itself: the button must
// not delete it a second time.
ButtonWidget::~ButtonWidget() {
    if (button_)
        button_->widget_.release();
}

void ButtonWidget::place(const QRect& rect, const QRegion& shape, int zoom) {
    gameRect_ = rect;
    gameShape_ = shape;
    setZoom(zoom);
}

void ButtonWidget::setZoom(int zoom) {
    zoom_ = zoom;
    setGeometry(WindowZoom::enlarged(QRegion(gameRect_), zoom).boundingRect());
    if (gameShape_.isEmpty())
        clearMask();
    else
        setMask(WindowZoom::enlarged(gameShape_, zoom));
    update();
}

// Decided in game pixels, so the shape is the same one at every zoom.
bool ButtonWidget::isOverButton(const QPointF& position) const {
    const QPoint point(int(std::floor(position.x() / zoom_)),
                       int(std::floor(position.y() / zoom_)));
    if (!QRect(QPoint(0, 0), gameRect_.size()).contains(point))
        return false;
    return gameShape_.isEmpty() || gameShape_.contains(point);
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    if (!button_)
        return;
    const Picture& picture = button_->currentPicture();
    if (picture.isEmpty())
        return;
    QPainter painter(this);
    painter.scale(zoom_, zoom_); // nearest neighbour, as the window itself
    painter.drawImage(0, 0, picture.image());
}

void ButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (button_ && event->button() == Qt::LeftButton)
        button_->press();
}

// The button has no double clicks: the second press is a press like the first.
void ButtonWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

// Qt keeps sending moves here while the left button is held after a press on
// the button, wherever the pointer goes: sliding off cancels the press and
// sliding back on presses again.
void ButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!button_)
        return;
    const bool over = isOverButton(event->position());
    if (!over && button_->state() == ButtonState::Pressed)
        button_->leave();
    else if (over && button_->state() == ButtonState::Normal && (event->buttons() & Qt::LeftButton))
        button_->press();
}

void ButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!button_ || event->button() != Qt::LeftButton)
        return;
    if (button_->state() == ButtonState::Pressed && isOverButton(event->position()))
        button_->release();
}

void ButtonWidget::setKeyboardFocus(bool focused) {
    if (focused == keyboardFocus_)
        return;
    keyboardFocus_ = focused;
    if (!QAccessible::isActive())
        return;
    if (focused) {
        QAccessibleEvent event(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessible::State changed;
        changed.focused = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

bool ButtonWidget::isPressed() const {
    return button_ && button_->state() == ButtonState::Pressed;
}

void ButtonWidget::click() {
    if (!button_ || !isEnabled() || isHidden())
        return;
    button_->press();
    button_->release();
}

// The touch's first point plays the left button's press, slide and lift.
bool ButtonWidget::event(QEvent* event) {
    if (!isTouchScreenEvent(*event))
        return QWidget::event(event);
    event->accept();
    const std::optional<QPointF> at = firstTouchPoint(*event);
    if (!button_ || !at)
        return true;
    const QEvent::Type type = event->type();
    const bool over = isOverButton(*at);
    if (type == QEvent::TouchBegin && over && isEnabled())
        button_->press();
    else if (type == QEvent::TouchUpdate && !over)
        button_->leave();
    else if (type == QEvent::TouchEnd && over && button_->state() == ButtonState::Pressed)
        button_->release();
    else if (type == QEvent::TouchCancel)
        button_->leave();
    return true;
}
