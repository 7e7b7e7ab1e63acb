/*
 * Keeps a square within a picture while it is moved, centred or resized. Each change works out a
 * wanted corner and side, and place clamps them before storing.
 */
#include "platform/SquareFrame.h"

#include <algorithm>

SquareFrame::SquareFrame(QSize picture) : picture_(picture.isValid() ? picture : QSize()) {
    centre();
}

int SquareFrame::largestSide() const {
    return std::max(0, std::min(picture_.width(), picture_.height()));
}

void SquareFrame::place(int left, int top, int side) {
    // The side is settled first, as the limits for left and top depend on it.
    side = std::clamp(side, std::min(kLeastSide, largestSide()), largestSide());
    left = std::clamp(left, 0, picture_.width() - side);
    top = std::clamp(top, 0, picture_.height() - side);
    rect_ = QRect(left, top, side, side);
}

void SquareFrame::centre() {
    const int side = largestSide();
    place((picture_.width() - side) / 2, (picture_.height() - side) / 2, side);
}

void SquareFrame::moveBy(int dx, int dy) {
    place(rect_.left() + dx, rect_.top() + dy, rect_.width());
}

void SquareFrame::centreOn(QPoint point) {
    place(point.x() - rect_.width() / 2, point.y() - rect_.height() / 2, rect_.width());
}

// Grows by step on every edge: side 100 at left 50 with step 10 becomes 120 at 40. Clamping before
// the corner is worked out keeps the middle still at the size limits.
void SquareFrame::resizeBy(int step) {
    const int middleX = rect_.left() + rect_.width() / 2;
    const int middleY = rect_.top() + rect_.height() / 2;
    const int side =
        std::clamp(rect_.width() + 2 * step, std::min(kLeastSide, largestSide()), largestSide());
    place(middleX - side / 2, middleY - side / 2, side);
}
