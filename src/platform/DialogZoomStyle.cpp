/*
 * Multiplies the base style's positive measures by the zoom of the widget's dialog: 13 at zoom 2
 * becomes 26.
 */
#include "platform/DialogZoomStyle.h"

#include "platform/DialogZoom.h"

#include <QStyleOption>
#include <QWidget>

int DialogZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // Without a widget, the option's style object can still lead to the dialog.
    if (!widget && option)
        widget = qobject_cast<const QWidget*>(option->styleObject);
    const int zoom = DialogZoom::zoomOf(widget);
    // Negative values are "ask elsewhere", not sizes.
    return value > 0 && zoom > 1 ? value * zoom : value;
}
