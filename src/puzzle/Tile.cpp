#include "puzzle/Tile.h"

#include "platform/Blit.h"

#include <cmath>

namespace {

// Positions far off any canvas are kept far off, without overflowing the
// integer arithmetic of the blits; NaN draws nowhere.
constexpr float kFarOff = 1 << 28;

bool truncatePosition(float value, int& out) {
    if (std::isnan(value))
        return false;
    out = int(std::trunc(std::fmax(-kFarOff, std::fmin(kFarOff, value))));
    return true;
}

} // namespace

Tile::Tile(const Surface& mask, const Surface& source, const Rect& sourceRect, Picture& overlay,
           bool flipped)
    : mask_(mask), width_(sourceRect.width()), height_(sourceRect.height()), flipped_(flipped) {
    scratch_ = mask_;
    if (flipped)
        stretchBlt(mask_.dc(), 0, 0, width_, height_, mask.dc(), 0, height_ - 1, width_, -height_,
                   RasterOp::SrcCopy);
    image_ = mask_;
    // Background where the mask is black, black where it is white.
    bitBlt(image_.dc(), 0, 0, width_, height_, source.dc(), sourceRect.left, sourceRect.top,
           RasterOp::SrcErase);
    if (flipped)
        overlay.flip();
    overlay.drawAt(image_.dc(), 0, 0);
    if (flipped)
        overlay.flip();
}

void Tile::draw(Canvas& target, int x, int y, float transparency) {
    if (mask_.isEmpty()) {
        image_.drawAlpha(target, x, y, transparency);
        return;
    }
    if (!(transparency < 1.0f)) {
        mask_.draw(target, x, y, RasterOp::SrcAnd);
        image_.draw(target, x, y, RasterOp::SrcPaint);
        return;
    }
    // Compose the opaque tile over what lies under it, then blend that back.
    bitBlt(scratch_.dc(), 0, 0, width_, height_, target, x, y, RasterOp::SrcCopy);
    mask_.draw(scratch_.dc(), 0, 0, RasterOp::SrcAnd);
    image_.draw(scratch_.dc(), 0, 0, RasterOp::SrcPaint);
    scratch_.drawAlpha(target, x, y, transparency);
}

void Tile::drawFloat(Canvas& target, float x, float y, float transparency) {
    int ix = 0;
    int iy = 0;
    if (truncatePosition(x, ix) && truncatePosition(y, iy))
        draw(target, ix, iy, transparency);
}
