/*
 * Presents the main window to a screen reader as one list made of two kinds of children: button
 * widgets and canvas readouts. The factory makes the interfaces for the window and its buttons,
 * while the readouts come ready made from the frame. Count, index and lookup all go through
 * children(), which rebuilds the list on each call, so they agree as long as nothing is shown or
 * hidden in between.
 */
#include "app/AccessibleFrame.h"

#include "app/AccessibleButton.h"
#include "app/ButtonWidget.h"
#include "app/CanvasReadouts.h"
#include "app/FrameWidget.h"

#include <algorithm>

AccessibleFrame::AccessibleFrame(FrameWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Window) {}

QAccessibleInterface* AccessibleFrame::create(const QString& className, QObject* object) {
    if (className == QLatin1String("FrameWidget"))
        return new AccessibleFrame(static_cast<FrameWidget*>(object));
    if (className == QLatin1String("ButtonWidget"))
        return new AccessibleButton(static_cast<ButtonWidget*>(object));
    // Null leaves the class to Qt's other factories.
    return nullptr;
}

FrameWidget* AccessibleFrame::frame() const {
    return static_cast<FrameWidget*>(widget());
}

QString AccessibleFrame::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return widget()->windowTitle();
    return QAccessibleWidget::text(t);
}

// The buttons of other screens are hidden, not gone: only those showing count.
std::vector<QAccessibleInterface*> AccessibleFrame::children() const {
    // Buttons come first, then readouts: with three buttons showing, the first readout is child 3.
    // isHidden() asks about the button itself, so buttons still count while the window as a whole
    // is not visible.
    std::vector<QAccessibleInterface*> out;
    for (ButtonWidget* button : frame()->findChildren<ButtonWidget*>(Qt::FindDirectChildrenOnly))
        if (!button->isHidden())
            out.push_back(QAccessible::queryAccessibleInterface(button));
    for (QAccessibleInterface* readout : frame()->readouts().shown())
        out.push_back(readout);
    return out;
}

int AccessibleFrame::childCount() const {
    return int(children().size());
}

QAccessibleInterface* AccessibleFrame::child(int index) const {
    const std::vector<QAccessibleInterface*> all = children();
    return index >= 0 && size_t(index) < all.size() ? all[size_t(index)] : nullptr;
}

int AccessibleFrame::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<QAccessibleInterface*> all = children();
    const auto found = std::find(all.begin(), all.end(), child);
    return found == all.end() ? -1 : int(found - all.begin());
}

// A showing button with the keyboard focus wins; the readouts are asked only when there is none.
QAccessibleInterface* AccessibleFrame::focusChild() const {
    for (ButtonWidget* button : frame()->findChildren<ButtonWidget*>(Qt::FindDirectChildrenOnly))
        if (!button->isHidden() && button->hasKeyboardFocus())
            return QAccessible::queryAccessibleInterface(button);
    return frame()->readouts().focused();
}
