#pragma once
// A small view of the player's picture with a square frame over it, the part
// outside the frame dimmed. The frame follows the mouse (drag it, or press
// where it should go; the wheel sizes it) and the keys: the arrows move it a
// step, with Shift ten, + and - size it a step however they are typed, Home
// centres it again at full size.
#include "platform/SquareFrame.h"

#include <QImage>
#include <QWidget>

class FramePreview : public QWidget {
    Q_OBJECT
  public:
    // The largest the preview shows the picture.
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 315;

    FramePreview(const QImage& picture, QWidget* parent);

    const SquareFrame& frame() const { return frame_; }
    QSize sizeHint() const override { return shown_.size(); }

  signals:
    void frameChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // A step of the keys: one pixel of the preview, in the picture's pixels.
    int step() const;
    QPoint toPicture(QPointF shownPoint) const;
    QRectF toShown(const QRect& pictureRect) const;
    void changed();

    QImage shown_; // the picture scaled to the preview
    double scale_; // preview pixels per picture pixel
    SquareFrame frame_;
    bool dragging_ = false;
    QPoint grip_; // where in the frame the drag holds it, in the picture's pixels
};
