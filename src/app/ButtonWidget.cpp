#include "app/ButtonWidget.h"

#include "app/ShapedButton.h"

#include <QMouseEvent>
#include <QPainter>

ButtonWidget::ButtonWidget(ShapedButton& button, QWidget* parent)
    : QWidget(parent), button_(&button) {
    setCursor(Qt::PointingHandCursor);
}

// Deleted with its parent window before the button itself: the button must
// not delete it a second time.
ButtonWidget::~ButtonWidget() {
    if (button_)
        button_->widget_.release();
}

bool ButtonWidget::isOverButton(const QPointF& position) const {
    const QPoint point = position.toPoint();
    if (!rect().contains(point))
        return false;
    return mask().isEmpty() || mask().contains(point);
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    if (!button_)
        return;
    const Picture& picture = button_->currentPicture();
    if (picture.isEmpty())
        return;
    QPainter painter(this);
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
