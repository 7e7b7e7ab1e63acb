#pragma once
// The keyboard cursor's picture: a ring just inside a cell's own shape, dark,
// light, light, dark, so that it shows on any tile. Worked out once per shape
// and size and kept, since the board repaints often.
#include "core/Geometry.h"
#include "platform/Canvas.h"
#include "puzzle/BoardTypes.h"

#include <cstdint>
#include <vector>

class CursorRing {
  public:
    static constexpr int kWidth = 4;

    void draw(Canvas& dc, Point corner, TileShapeKind kind, int width, int height, bool downward);

    // How deep inside the shape a pixel of the box lies: 1 on its edge, up to
    // kWidth; 0 deeper still or outside the shape.
    static int depthAt(TileShapeKind kind, int width, int height, bool downward, int x, int y);

  private:
    void prepare(TileShapeKind kind, int width, int height, bool downward);

    TileShapeKind kind_ = TileShapeKind::Square;
    int width_ = 0;
    int height_ = 0;
    bool downward_ = false;
    std::vector<std::uint8_t> depths_;
};
