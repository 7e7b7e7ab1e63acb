/*
 * Shows a reduced copy of the picture and turns keys, mouse and wheel into changes of a square
 * frame. The frame is kept in the picture's own pixels; scale_ converts to preview pixels for
 * painting and back for the mouse. Input handlers that alter the frame end in changed(), which
 * repaints and tells listeners.
 */
#include "dialogs/FramePreview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

FramePreview::FramePreview(const QImage& picture, QWidget* parent)
    : QWidget(parent), frame_(picture.size()) {
    // A small picture is not enlarged, as the box is bounded by its own size. One of 4200 × 3150
    // is shown at 420 × 315, giving a scale of 0.1; an empty one still gets a widget of 1 × 1.
    shown_ = picture.scaled(QSize(kWidth, kHeight).boundedTo(picture.size().expandedTo({1, 1})),
                            Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (shown_.isNull() || picture.width() <= 0)
        scale_ = 1.0;
    else
        scale_ = double(shown_.width()) / picture.width();
    setFixedSize(shown_.size().expandedTo({1, 1}));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeAllCursor);
    setAccessibleName(tr("Square frame over the picture"));
}

int FramePreview::step() const {
    // At a scale of 0.1 a step is 10 picture pixels; the lower bound of 1 keeps the keys working
    // whatever the rounding gives.
    return std::max(1, int(std::lround(1.0 / scale_)));
}

QPoint FramePreview::toPicture(QPointF shownPoint) const {
    return QPoint(int(std::floor(shownPoint.x() / scale_)),
                  int(std::floor(shownPoint.y() / scale_)));
}

QRectF FramePreview::toShown(const QRect& pictureRect) const {
    return QRectF(pictureRect.x() * scale_, pictureRect.y() * scale_, pictureRect.width() * scale_,
                  pictureRect.height() * scale_);
}

void FramePreview::changed() {
    update();
    emit frameChanged();
}

void FramePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
    const QRectF square = toShown(frame_.rect());
    QPainterPath outside;
    // A painter path fills by the odd-even rule by default, so the square, lying inside both
    // rectangles, stays clear and only its surroundings are dimmed.
    outside.addRect(rect());
    outside.addRect(square);
    painter.fillPath(outside, QColor(0, 0, 0, 150));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 2));
    // Inset by half the pen's width on each side, so the white line stays within the square.
    painter.drawRect(square.adjusted(1, 1, -1, -1));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        painter.drawRect(square.adjusted(3, 3, -4, -4));
    }
}

void FramePreview::keyPressEvent(QKeyEvent* event) {
    const int distance = step() * ((event->modifiers() & Qt::ShiftModifier) ? 10 : 1);
    // Sizing ignores Shift: many layouts need it to type "+" at all.
    const int sizing = step();
    switch (event->key()) {
    case Qt::Key_Left:
        frame_.moveBy(-distance, 0);
        break;
    case Qt::Key_Right:
        frame_.moveBy(distance, 0);
        break;
    case Qt::Key_Up:
        frame_.moveBy(0, -distance);
        break;
    case Qt::Key_Down:
        frame_.moveBy(0, distance);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        frame_.resizeBy(sizing);
        break;
    case Qt::Key_Minus:
        frame_.resizeBy(-sizing);
        break;
    case Qt::Key_Home:
        frame_.centre();
        break;
    default:
        // Other keys go on to the base class, which lets Enter and Escape reach the dialog;
        // nothing changed, so no signal is sent.
        QWidget::keyPressEvent(event);
        return;
    }
    changed();
}

void FramePreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = toPicture(event->position());
    if (!frame_.rect().contains(at))
        frame_.centreOn(at);
    // Measured after any recentring, so the first move of the drag continues from where the frame
    // now stands instead of making it jump.
    grip_ = at - frame_.rect().topLeft();
    dragging_ = true;
    changed();
}

void FramePreview::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    const QPoint corner = toPicture(event->position()) - grip_;
    // The frame moves by the difference between the wanted corner and its present one: from left
    // 100 to a wanted 130 is a move of 30.
    frame_.moveBy(corner.x() - frame_.rect().left(), corner.y() - frame_.rect().top());
    changed();
}

void FramePreview::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

void FramePreview::wheelEvent(QWheelEvent* event) {
    // An ordinary wheel notch reports 120, so 240 makes two notches and grows the frame by 16
    // steps.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
        return;
    frame_.resizeBy(notches * 8 * step());
    changed();
}
