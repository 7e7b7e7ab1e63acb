#include "puzzle/TileShape.h"

namespace {

// Inside test for a convex outline listed clockwise on screen (y down): the
// point is inside when it lies right of every edge. Pixel centres of the game's
// sizes never fall on an edge, so strictness does not matter there.
bool insideConvex(const PointF* poly, std::size_t n, double px, double py) {
    for (std::size_t i = 0; i < n; ++i) {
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

int TileShape::boxEdge(TileShapeKind kind, int tileSize) {
    // Rows: triangle, square, hexagon; columns: tile size Small .. Extra Large.
    static constexpr int kEdges[3][4] = {{28, 42, 48, 84}, {24, 28, 42, 56}, {24, 48, 54, 72}};
    const int shape = int(kind);
    if (shape < 0 || shape > 2 || tileSize < 0 || tileSize > 3)
        return 0;
    return kEdges[shape][tileSize];
}
