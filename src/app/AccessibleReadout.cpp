/*
 * Describes a piece of the canvas that has no widget of its own, so place and visibility are
 * derived from the window it lies on. The window is held by a QPointer, which turns null when the
 * window is destroyed; each method that uses it checks for that first.
 */
#include "app/AccessibleReadout.h"

#include <QVariant>
#include <algorithm>

AccessibleReadout::AccessibleReadout(QWidget& window, QAccessible::Role role)
    : window_(&window), role_(role) {}

bool AccessibleReadout::isValid() const {
    return !window_.isNull();
}

QWindow* AccessibleReadout::window() const {
    return window_ ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleReadout::parent() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

QString AccessibleReadout::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? text_ : QString();
}

// On the screen, at the window's zoom.
QRect AccessibleReadout::rect() const {
    if (!window_)
        return {};
    // A missing property reads as 0 and counts as zoom 1. At zoom 2 an area at (10, 20) of 30 x 40
    // starts at (20, 40) in the window and measures 60 x 80.
    const int zoom = std::max(1, window_->property("windowZoom").toInt());
    return QRect(window_->mapToGlobal(area_.topLeft() * zoom), area_.size() * zoom);
}

QAccessible::State AccessibleReadout::state() const {
    QAccessible::State state;
    state.readOnly = true;
    // In other roles setFocused() has no effect on the state reported.
    if (role_ == QAccessible::Graphic) {
        state.focusable = true;
        state.focused = focused_;
    }
    if (!window_ || !window_->isVisible())
        state.invisible = true;
    return state;
}
