/*
 * Draws a four-pixel ring along the inner edge of a cell's shape by giving each pixel of the
 * cell's box a depth from that edge. The depths are kept as one map, row by row, and remade only
 * when the kind, size or direction differs from the last cell drawn. Pixels of depth 0 are left as
 * they are, so the tile shows through.
 */
#include "game/CursorRing.h"

#include "puzzle/TileShape.h"

namespace {
constexpr Colour kDark = rgb(16, 16, 16);
constexpr Colour kLight = rgb(255, 246, 150);
} // namespace

int CursorRing::depthAt(TileShapeKind kind, int width, int height, bool downward, int x, int y) {
    const auto inside = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < width && py < height &&
               TileShape::covers(kind, width, height, downward, px, py);
    };
    if (!inside(x, y))
        return 0;
    // Square rings of growing size are searched, and the first with a pixel outside the shape
    // gives the depth. In a fully covered 10 by 10 box, x = 2, y = 5 first meets the outside at k
    // = 3, where x + dx is -1.
    for (int k = 1; k <= kWidth; ++k)
        for (int dy = -k; dy <= k; ++dy)
            for (int dx = -k; dx <= k; ++dx)
                if ((dx == -k || dx == k || dy == -k || dy == k) && !inside(x + dx, y + dy))
                    return k;
    return 0;
}

void CursorRing::prepare(TileShapeKind kind, int width, int height, bool downward) {
    if (!depths_.empty() && kind == kind_ && width == width_ && height == height_ &&
        downward == downward_)
        return;
    kind_ = kind;
    width_ = width;
    height_ = height;
    downward_ = downward;
    depths_.assign(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            depths_[size_t(y) * size_t(width) + size_t(x)] =
                std::uint8_t(depthAt(kind, width, height, downward, x, y));
}

void CursorRing::draw(Canvas& dc, Point corner, TileShapeKind kind, int width, int height,
                      bool downward) {
    if (width <= 0 || height <= 0)
        return;
    prepare(kind, width, height, downward);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int depth = depths_[size_t(y) * size_t(width) + size_t(x)];
            if (depth == 0)
                continue;
            const bool edge = depth == 1 || depth == kWidth;
            dc.setPixel(corner.x + x, corner.y + y, edge ? kDark : kLight);
        }
}
