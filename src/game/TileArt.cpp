#include "game/TileArt.h"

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

TileArt::TileArt(const Surface& mask, const Surface& source, const Rect& sourceRect,
                 Picture& overlay, bool flipped)
    : mask_(mask) {
    const int width = sourceRect.width();
    const int height = sourceRect.height();
    if (flipped)
        stretchBlt(mask_.dc(), 0, 0, width, height, mask.dc(), 0, height - 1, width, -height,
                   RasterOp::SrcCopy);
    image_ = mask_;
    // Background where the mask is black, black where it is white.
    bitBlt(image_.dc(), 0, 0, width, height, source.dc(), sourceRect.left, sourceRect.top,
           RasterOp::SrcErase);
    if (flipped)
        overlay.flip();
    overlay.drawAt(image_.dc(), 0, 0);
    if (flipped)
        overlay.flip();
}

void TileArt::draw(Canvas& target, int x, int y, float opacity) const {
    if (mask_.isEmpty()) {
        image_.drawAlpha(target, x, y, opacity);
        return;
    }
    // Opaque: the mask ANDed then the image ORed; translucent: that result
    // blended over the target with a constant alpha. One pass either way.
    std::uint8_t alpha = 255;
    if (opacity < 1.0f) {
        if (!(opacity >= 0.0f))
            return; // below zero draws nothing
        alpha = static_cast<std::uint8_t>(opacity * 255.0f);
    }
    maskedBlend(target, x, y, mask_.dc(), image_.dc(), alpha);
}

void TileArt::drawFloat(Canvas& target, float x, float y, float opacity) const {
    int ix = 0;
    int iy = 0;
    if (truncatePosition(x, ix) && truncatePosition(y, iy))
        draw(target, ix, iy, opacity);
}
