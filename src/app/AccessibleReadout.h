#pragma once
// One thing a screen reader finds on the canvas that is not a widget: a
// status text, a notice, the board. Its text is its name; it stands over an
// area of the window given in game pixels.
#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class AccessibleReadout : public QAccessibleInterface {
  public:
    AccessibleReadout(QWidget& window, QAccessible::Role role);

    void setText(const QString& text) { text_ = text; }
    const QString& text() const { return text_; }
    void setArea(const QRect& area) { area_ = area; }
    void setFocused(bool focused) { focused_ = focused; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;

  private:
    QPointer<QWidget> window_;
    QAccessible::Role role_;
    QString text_;
    QRect area_;
    bool focused_ = false;
};
