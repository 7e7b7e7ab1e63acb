#pragma once
// The pixels of one tile: the background inside its shape, black outside,
// with a one-pixel outline; drawn opaque (mask AND, then image OR) or
// translucent (that blended over the target) in one pass that allocates nothing.
#include "core/Geometry.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Surface.h"

class TileArt {
  public:
    TileArt() = default;
    // The overlay is flipped and flipped back for a flipped (downward) tile.
    TileArt(const Surface& mask, const Surface& source, const Rect& sourceRect, Picture& overlay,
            bool flipped);

    void draw(Canvas& target, int x, int y, float opacity) const;
    void drawFloat(Canvas& target, float x, float y, float opacity) const;

    const Surface& image() const { return image_; }
    const Surface& mask() const { return mask_; }

  private:
    Surface image_;
    Surface mask_;
};
