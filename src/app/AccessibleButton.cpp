/*
 * Answers a screen reader's questions about one button by asking the widget each time, so no copy
 * of its state can go stale. What is not answered here falls through to QAccessibleWidget.
 */
#include "app/AccessibleButton.h"

#include "app/ButtonWidget.h"

AccessibleButton::AccessibleButton(ButtonWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Button) {}

ButtonWidget* AccessibleButton::button() const {
    // Holds because the constructor takes nothing but a ButtonWidget.
    return static_cast<ButtonWidget*>(widget());
}

QString AccessibleButton::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return widget()->toolTip();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    // Replaces the base's answer, which follows Qt's own widget focus.
    state.focused = button()->hasKeyboardFocus();
    state.pressed = button()->isPressed();
    return state;
}

QStringList AccessibleButton::actionNames() const {
    return {pressAction()};
}

void AccessibleButton::doAction(const QString& actionName) {
    if (actionName == pressAction())
        button()->click();
}
