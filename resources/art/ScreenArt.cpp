#include "ScreenArt.h"
#include "ScreenBrush.h"

#include <QPainter>
#include <algorithm>

// The screens, notices, faces and arrows are painted in the ScreenArt*.cpp files
// beside this one; the icon is the game's mark alone.

QImage ScreenArt::icon(int size) {
    if (size <= 0) {
        return {};
    }
    QImage image = ScreenBrush::transparentCanvas(size, size);
    QPainter painter(&image);
    const qreal rim = std::max<qreal>(1.0, size / 32.0);
    // A pointy hexagon is taller than wide: let its height fill the square.
    ScreenBrush::emblem(painter, QPointF(size / 2.0, size / 2.0), size / 2.0 - rim / 2.0, rim);
    return image;
}
