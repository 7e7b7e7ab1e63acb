#pragma once
// The outline of a tile in its w x h box, which pixels it covers, and the box
// of each tile size. The puzzle geometry, the tests and the resource
// generator all use these, so masks, overlays and pattern pieces of one size
// tile the plane edge to edge.
//   square:   the whole box;
//   hexagon:  (0, h/2), (w/3, 0), (2w/3, 0), (w, h/2), (2w/3, h), (w/3, h);
//   triangle: upward (0, h), (w, h), (w/2, 0); downward the same upside down.
// A pixel belongs to the shape when its centre lies inside the outline.
#include "core/Geometry.h"
#include "puzzle/BoardTypes.h"

#include <cstddef>
#include <vector>

class TileShape {
  public:
    static std::vector<PointF> outline(TileShapeKind kind, int width, int height,
                                       bool downward = false);
    static bool covers(TileShapeKind kind, int width, int height, bool downward, int x, int y);
    // Edge of the square box of a tile of the shape, tile size 0 (Small) to
    // 3 (Extra Large); 0 for no such size. Masks and overlays are this big.
    static int boxEdge(TileShapeKind kind, int tileSize);
    // The shape's own pixels that touch a pixel outside it (4-neighbourhood, box
    // edges count as outside): a one-pixel outline just inside the shape.
    static bool onOutline(TileShapeKind kind, int width, int height, bool downward, int x, int y);
};
