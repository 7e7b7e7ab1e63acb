#pragma once
// Copies between canvases with exact pixel semantics. Every function clips
// against both canvases: whatever the coordinates, nothing is read or written
// outside either image. Results are true when the call was well formed
// (non-empty canvases, non-negative destination size), even if clipping left
// nothing to copy.
#include "platform/Canvas.h"
#include "platform/RasterOp.h"

#include <cstdint>

// Same-size copy with a raster operation.
bool bitBlt(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX, int srcY,
            RasterOp op);

// Scaled copy (nearest pixel). A negative source height reads the source rows
// bottom-up from srcY (srcY is then the last source row), which flips the copy;
// a negative source width mirrors likewise.
bool stretchBlt(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX,
                int srcY, int srcWidth, int srcHeight, RasterOp op);

// Constant-alpha blend of a same-size area: dst = (src * a + dst * (255 - a) + 127) / 255
// per channel, so alpha 0 leaves the target and 255 copies the source.
bool alphaBlend(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX,
                int srcY, std::uint8_t alpha);

// A masked picture (a tile) at (x, y) in one pass, with no intermediate surface:
// each pixel as SRCAND of the mask then SRCPAINT of the image would leave it,
// c = (dst & mask) | image, then blended over the target with the constant
// alpha, dst = (c * a + dst * (255 - a) + 127) / 255 (255: c itself). The mask
// and the image are drawn whole at their common size.
bool maskedBlend(Canvas& dst, int x, int y, const Canvas& mask, const Canvas& image,
                 std::uint8_t alpha);
// The same blend built for any processor: maskedBlend takes a wider copy where
// the processor has one, so this is how the tests reach the plain one.
bool maskedBlendPlain(Canvas& dst, int x, int y, const Canvas& mask, const Canvas& image,
                      std::uint8_t alpha);

// Scaled copy (nearest pixel) that leaves the destination unchanged wherever
// the source pixel has exactly the key colour.
bool transparentBlt(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX,
                    int srcY, int srcWidth, int srcHeight, Colour key);
