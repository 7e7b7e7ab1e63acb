#pragma once
// What a screen reader finds in the main window: a window named by its
// title whose children are the buttons showing and the canvas's readouts.
// The focus is the button or readout the screen has its keyboard on.
#include <QAccessibleWidget>
#include <vector>

class FrameWidget;

class AccessibleFrame : public QAccessibleWidget {
  public:
    explicit AccessibleFrame(FrameWidget* widget);

    // For QAccessible::installFactory: the main window and its buttons.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    std::vector<QAccessibleInterface*> children() const;
    FrameWidget* frame() const;
};
