#include "app/ButtonWidget.h"

#include "app/ShapedButton.h"
#include "app/WindowZoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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
