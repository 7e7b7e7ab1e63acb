#pragma once
// One piece of the puzzle: the background inside its shape, black outside,
// with a one-pixel outline; drawn opaque (mask AND, then image OR) or
// translucent (that blended over the target) in one pass that allocates nothing.
#include "platform/Canvas.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "platform/Surface.h"

class Tile {
  public:
    // The overlay is flipped and flipped back for a flipped (downward) tile.
    Tile(const Surface& mask, const Surface& source, const Rect& sourceRect, Picture& overlay,
         bool flipped);
    // A tile with no pixels, for boards that only hold the rules of play.
    Tile(int width, int height, bool flipped) : width_(width), height_(height), flipped_(flipped) {}

    void draw(Canvas& target, int x, int y, float transparency);
    void drawFloat(Canvas& target, float x, float y, float transparency);

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    int homeIndex() const { return homeIndex_; }
    bool isFlipped() const { return flipped_; }
    void setHomeIndex(int index) { homeIndex_ = index; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Surface& image() const { return image_; }
    const Surface& mask() const { return mask_; }

  private:
    Surface image_;
    Surface mask_;
    int width_ = 0;
    int height_ = 0;
    int id_ = -1;
    int homeIndex_ = -1;
    bool flipped_ = false;
};
