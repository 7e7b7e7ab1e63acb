#pragma once
// The pixels of a tile shape: the mask and the outline overlay that the
// generator stores for each size, and that tests and benchmarks cut boards with.
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "puzzle/BoardTypes.h"

class TileShapeArt {
  public:
    // Black inside the shape, white outside (an upward triangle for triangles).
    static Canvas mask(TileShapeKind kind, int width, int height);
    // Black outline on a transparent ground, as the overlay pictures are.
    static Picture overlay(TileShapeKind kind, int width, int height);
};
