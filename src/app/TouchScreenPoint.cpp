/*
 * Tells touch-screen events from others and reads their first point; the type is checked before
 * the cast, since only these four types are QTouchEvents.
 */
#include "app/TouchScreenPoint.h"

#include <QTouchEvent>

bool isTouchScreenEvent(const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd &&
        type != QEvent::TouchCancel)
        return false;
    const auto& touch = static_cast<const QTouchEvent&>(event);
    return touch.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

std::optional<QPointF> firstTouchPoint(const QEvent& event) {
    // The cast is unchecked, so pass only touch events.
    const auto& touch = static_cast<const QTouchEvent&>(event);
    if (touch.points().isEmpty())
        return std::nullopt;
    return touch.points().first().position();
}
