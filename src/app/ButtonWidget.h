#pragma once
// The child widget of a ShapedButton: shows the button's current picture,
// clipped by its mask, and turns the left button's press, moves and release
// into the button's press, leave and release. Its place and shape are kept in
// game pixels and shown at the window's zoom.
#include <QRegion>
#include <QWidget>

class ShapedButton;

class ButtonWidget : public QWidget {
    Q_OBJECT
  public:
    ButtonWidget(ShapedButton& button, QWidget* parent);
    ~ButtonWidget() override;

    // The button goes first: from then on this widget no longer reports to it.
    void detach() { button_ = nullptr; }
    // Place and shape in game pixels: the rectangle in the parent, the region
    // in the button's own coordinates (empty: the whole rectangle).
    void place(const QRect& rect, const QRegion& shape, int zoom);
    void setZoom(int zoom);
    const QRect& gameRect() const { return gameRect_; }
    const QRegion& gameShape() const { return gameShape_; }
    // A position in the widget's screen pixels.
    bool isOverButton(const QPointF& position) const;

    // For screen readers: the screen's keyboard focus (drawn by the screen
    // itself), the pressed look, and a click as a press and release over it.
    void setKeyboardFocus(bool focused);
    bool hasKeyboardFocus() const { return keyboardFocus_; }
    bool isPressed() const;
    void click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A finger works as the left button.
    bool event(QEvent* event) override;

  private:
    ShapedButton* button_;
    QRect gameRect_;
    QRegion gameShape_;
    int zoom_ = 1;
    bool keyboardFocus_ = false;
};
