#pragma once
// The child widget of a ShapedButton: shows the button's current picture,
// clipped by its mask, and turns the left button's press, moves and release
// into the button's press, leave and release.
#include <QWidget>

class ShapedButton;

class ButtonWidget : public QWidget {
    Q_OBJECT
  public:
    ButtonWidget(ShapedButton& button, QWidget* parent);
    ~ButtonWidget() override;

    // The button goes first: from then on this widget no longer reports to it.
    void detach() { button_ = nullptr; }
    bool isOverButton(const QPointF& position) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ShapedButton* button_;
};
