#pragma once
// What a screen reader finds in a shaped button: a push button named by its
// accessible name or else its tooltip, focused while its screen's keyboard
// focus is on it, with a press action that clicks it.
#include <QAccessibleWidget>

class ButtonWidget;

class AccessibleButton : public QAccessibleWidget {
  public:
    explicit AccessibleButton(ButtonWidget* widget);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    ButtonWidget* button() const;
};
