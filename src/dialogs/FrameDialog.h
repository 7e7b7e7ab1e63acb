#pragma once
// Frames the player's picture: a square frame over a small view of it, centred
// and as large as fits at first, and beside it the board picture the square
// makes. OK keeps the square; the result is scaled to the board.
#include <QDialog>
#include <QImage>

class FramePreview;
class QLabel;

class FrameDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kResultSide = 112; // the board picture beside the view

    FrameDialog(const QImage& picture, const QString& name, QWidget* owner);

    FramePreview* preview() const { return preview_; }
    QRect frame() const;
    // The framed square scaled to side × side.
    QImage framedPicture(int side) const;

  private:
    void showResult();

    QImage picture_;
    FramePreview* preview_ = nullptr; // owned by the dialog
    QLabel* result_ = nullptr;        // owned by the dialog
};
