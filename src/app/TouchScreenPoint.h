#pragma once

#include <QEvent>
#include <QPointF>
#include <optional>

// Whether the event is a touch from a touch screen. A touchpad's fingers are
// left to Qt: they move the pointer, and its own mouse events do the rest.
bool isTouchScreenEvent(const QEvent& event);

// The touch's first point, in the receiving widget's coordinates.
std::optional<QPointF> firstTouchPoint(const QEvent& event);
