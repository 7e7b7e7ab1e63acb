#pragma once
#include <cstdint>

// How a copy combines source and destination colour bits. The values are the
// classic ternary raster-operation codes so that tables written with them read naturally.
enum class RasterOp : std::uint32_t {
    SrcCopy = 0x00CC0020,  // dst = src
    SrcAnd = 0x008800C6,   // dst = src & dst
    SrcPaint = 0x00EE0086, // dst = src | dst
    SrcErase = 0x00440328, // dst = src & ~dst
};
