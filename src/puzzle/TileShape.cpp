#include "puzzle/TileShape.h"

#include <QImage>

namespace {

// Inside test for a convex outline listed clockwise on screen (y down): the
// point is inside when it lies right of every edge. Pixel centres of the game's
// sizes never fall on an edge, so strictness does not matter there.
bool insideConvex(const PointF* poly, size_t n, double px, double py) {
    for (size_t i = 0; i < n; ++i) {
        const PointF& a = poly[i];
        const PointF& b = poly[(i + 1) % n];
        const double cross = double(b.x - a.x) * (py - a.y) - double(b.y - a.y) * (px - a.x);
        if (cross < 0)
            return false;
    }
    return true;
}

} // namespace

std::vector<PointF> TileShape::outline(TileShapeKind kind, int width, int height, bool downward) {
    const float w = float(width);
    const float h = float(height);
    switch (kind) {
    case TileShapeKind::Square:
        return {{0, 0}, {w, 0}, {w, h}, {0, h}};
    case TileShapeKind::Hexagon:
        return {{0, h / 2}, {w / 3, 0}, {2 * w / 3, 0}, {w, h / 2}, {2 * w / 3, h}, {w / 3, h}};
    case TileShapeKind::Triangle:
        if (downward)
            return {{0, 0}, {w, 0}, {w / 2, h}};
        return {{w / 2, 0}, {w, h}, {0, h}};
    }
    return {};
}

bool TileShape::covers(TileShapeKind kind, int width, int height, bool downward, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    if (kind == TileShapeKind::Square)
        return true;
    // The hit test asks this for every pointer move: no allocation here.
    const float w = float(width);
    const float h = float(height);
    if (kind == TileShapeKind::Hexagon) {
        const PointF hexagon[] = {{0, h / 2}, {w / 3, 0},     {2 * w / 3, 0},
                                  {w, h / 2}, {2 * w / 3, h}, {w / 3, h}};
        return insideConvex(hexagon, 6, x + 0.5, y + 0.5);
    }
    const PointF up[] = {{w / 2, 0}, {w, h}, {0, h}};
    const PointF down[] = {{0, 0}, {w, 0}, {w / 2, h}};
    return insideConvex(downward ? down : up, 3, x + 0.5, y + 0.5);
}

bool TileShape::onOutline(TileShapeKind kind, int width, int height, bool downward, int x, int y) {
    if (!covers(kind, width, height, downward, x, y))
        return false;
    return !covers(kind, width, height, downward, x - 1, y) ||
           !covers(kind, width, height, downward, x + 1, y) ||
           !covers(kind, width, height, downward, x, y - 1) ||
           !covers(kind, width, height, downward, x, y + 1);
}

Canvas TileShape::mask(TileShapeKind kind, int width, int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.setPixel(x, y, covers(kind, width, height, false, x, y) ? kBlack : kWhite);
    return canvas;
}

Picture TileShape::overlay(TileShapeKind kind, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (onOutline(kind, width, height, false, x, y))
                image.setPixel(x, y, 0xFF000000u);
    return Picture(image);
}
