#pragma once
// A square within a picture: where the player frames the part to keep. It
// starts as large as fits and centred, and always stays inside the picture.
#include <QRect>
#include <QSize>

class SquareFrame {
  public:
    // The smallest frame, in the picture's pixels (or the picture's shorter side if less).
    static constexpr int kLeastSide = 32;

    explicit SquareFrame(QSize picture = {});

    QRect rect() const { return rect_; }
    QSize picture() const { return picture_; }
    bool isEmpty() const { return rect_.isEmpty(); }

    void moveBy(int dx, int dy);
    // Puts the frame's centre on a point of the picture, as near as it fits.
    void centreOn(QPoint point);
    // Grows (or shrinks, negative) each side by step, about the same centre.
    void resizeBy(int step);
    void centre(); // the largest square, centred

  private:
    int largestSide() const;
    void place(int left, int top, int side);

    QSize picture_;
    QRect rect_;
};
