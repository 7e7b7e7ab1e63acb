/*
 * Checks the pixel copies of platform/Blit.h against results worked out separately in the tests.
 * Most tests fill small canvases, keep a copy of the target, make a call and compare the pixels
 * with a rule written in plain arithmetic. The clipping tests for same-size copies share
 * expectClippedCopy, which runs a table of rectangles through a copy passed in as a function and
 * finds the source of each target pixel in 64-bit arithmetic. The last tests hold the one-pass
 * tile blend and the scaled copies to extreme positions and extents.
 */
#include "platform/Blit.h"
#include "PixelPatterns.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>

namespace {

// Works on whole 32-bit pixels, alpha byte included. For two opaque pixels SrcErase gives alpha
// 0xFF & ~0xFF = 0, which is why the callers OR 0xFF000000 back in before comparing.
std::uint32_t combine(RasterOp op, std::uint32_t s, std::uint32_t d) {
    switch (op) {
    case RasterOp::SrcCopy:
        return s;
    case RasterOp::SrcAnd:
        return s & d;
    case RasterOp::SrcPaint:
        return s | d;
    case RasterOp::SrcErase:
        return s & ~d;
    }
    return 0;
}

// The red channels have bits set in both colours, in one and in neither, so the operations give
// different results: SrcAnd gives 0x30, SrcErase gives 0xF0 & ~0x3C = 0xF0 & 0xC3 = 0xC0.
TEST(RasterOps, CombineColourBitsExactlyAndKeepAlphaOpaque) {
    const Colour s = rgb(0xF0, 0x0F, 0x55);
    const Colour d = rgb(0x3C, 0xC3, 0xAA);
    const struct {
        RasterOp op;
        Colour expected;
    } cases[] = {
        {RasterOp::SrcCopy, rgb(0xF0, 0x0F, 0x55)},
        {RasterOp::SrcAnd, rgb(0x30, 0x03, 0x00)},
        {RasterOp::SrcPaint, rgb(0xFC, 0xCF, 0xFF)},
        {RasterOp::SrcErase, rgb(0xC0, 0x0C, 0x55)},
    };
    for (const auto& c : cases) {
        Canvas src(2, 2);
        src.fill({0, 0, 2, 2}, s);
        Canvas dst(3, 3);
        dst.fill({0, 0, 3, 3}, d);
        EXPECT_TRUE(bitBlt(dst, 1, 1, 2, 2, src, 0, 0, c.op));
        EXPECT_EQ(dst.pixel(1, 1), c.expected) << std::hex << std::uint32_t(c.op);
        EXPECT_EQ(dst.pixel(2, 2), c.expected);
        EXPECT_EQ(dst.pixel(0, 0), d); // outside the copy
        EXPECT_EQ(dst.pixel(2, 0), d);
    }
}

// A tile is drawn as its mask (black inside, white outside) with AND, then its
// picture (black outside) with OR: the target keeps its pixels outside.
TEST(RasterOps, MaskedDrawShowsPictureInsideAndTargetOutside) {
    const int n = 6;
    Canvas mask(n, n);
    mask.fill({0, 0, n, n}, kWhite);
    mask.fill({1, 2, 5, 5}, kBlack);
    const Canvas background = patternCanvas(n, n, 1);
    // The tile picture as its constructor makes it: mask erased by the background.
    Canvas picture = mask;
    // SrcErase keeps background bits only where the mask bits are clear: under white the result is
    // black, under black it is the background pixel. The OR below relies on that black outside.
    ASSERT_TRUE(bitBlt(picture, 0, 0, n, n, background, 0, 0, RasterOp::SrcErase));
    Canvas target = patternCanvas(8, 8, 2);
    const Canvas before = target;

    // The AND must come first. It clears the target under the black part of the mask, so the OR
    // adds the picture to zero bits. In the other order the AND would wipe the picture out again.
    ASSERT_TRUE(bitBlt(target, 1, 1, n, n, mask, 0, 0, RasterOp::SrcAnd));
    ASSERT_TRUE(bitBlt(target, 1, 1, n, n, picture, 0, 0, RasterOp::SrcPaint));

    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x - 1 >= 1 && x - 1 < 5 && y - 1 >= 2 && y - 1 < 5;
            const Colour expected = inside ? background.pixel(x - 1, y - 1) : before.pixel(x, y);
            EXPECT_EQ(target.pixel(x, y), expected) << x << "," << y;
        }
    // Outside the shape the picture itself is black.
    EXPECT_EQ(picture.pixel(0, 0), kBlack);
    EXPECT_EQ(picture.pixel(1, 2), background.pixel(1, 2));
}

TEST(StretchBlt, NegativeSourceHeightFlipsFromTheLastRow) {
    const Canvas src = patternCanvas(5, 4, 3);
    Canvas dst(5, 4);
    // With a negative height srcY names the first row read, not the top of the area: reading
    // starts at row 3 and goes up to row 0. Target row 1 therefore shows source row 2.
    ASSERT_TRUE(stretchBlt(dst, 0, 0, 5, 4, src, 0, 3, 5, -4, RasterOp::SrcCopy));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(dst.pixel(x, y), src.pixel(x, 3 - y)) << x << "," << y;
}

TEST(StretchBlt, NegativeSourceWidthMirrors) {
    const Canvas src = patternCanvas(5, 2, 4);
    Canvas dst(5, 2);
    ASSERT_TRUE(stretchBlt(dst, 0, 0, 5, 2, src, 4, 0, -5, 2, RasterOp::SrcCopy));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(dst.pixel(x, 1), src.pixel(4 - x, 1));
}

TEST(StretchBlt, ScalesByNearestPixel) {
    const Canvas src = patternCanvas(3, 2, 5);
    Canvas up(6, 4);
    ASSERT_TRUE(stretchBlt(up, 0, 0, 6, 4, src, 0, 0, 3, 2, RasterOp::SrcCopy));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(up.pixel(x, y), src.pixel(x / 2, y / 2));

    // Halving samples the middle of each pair of source pixels' span.
    const Canvas wide = patternCanvas(8, 8, 6);
    Canvas down(4, 4);
    // Target column 0 spans source columns 0 and 1 with its middle at 1.0, so column 1 is read;
    // target column 3 spans 6 and 7 and reads 7. Taking the left pixel of each pair would fail
    // here.
    ASSERT_TRUE(stretchBlt(down, 0, 0, 4, 4, wide, 0, 0, 8, 8, RasterOp::SrcCopy));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(down.pixel(x, y), wide.pixel(2 * x + 1, 2 * y + 1));
}

TEST(Blit, CopyWithinOneCanvasReadsTheOriginalPixels) {
    Canvas canvas = patternCanvas(6, 3, 7);
    const Canvas before = canvas;
    // Source and target overlap, one pixel apart both ways. A plain copy in place, row by row from
    // the top, would write (1, 1) from (0, 0) and then read that new value for (2, 2), which must
    // receive the old (1, 1).
    ASSERT_TRUE(bitBlt(canvas, 1, 1, 5, 2, canvas, 0, 0, RasterOp::SrcCopy));
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 6; ++x)
            EXPECT_EQ(canvas.pixel(x, y), before.pixel(x - 1, y - 1));
    EXPECT_EQ(canvas.pixel(0, 1), before.pixel(0, 1));
}

// Separates failure from having nothing to do. An empty canvas on either side, or a negative size
// in bitBlt or alphaBlend, returns false, while a zero size returns true. A negative source size
// in stretchBlt is no error but a flip.
TEST(Blit, RejectsEmptyCanvasesAndNegativeSizes) {
    Canvas dst(4, 4);
    const Canvas src(4, 4);
    const Canvas empty;
    EXPECT_FALSE(bitBlt(dst, 0, 0, 4, 4, empty, 0, 0, RasterOp::SrcCopy));
    Canvas emptyTarget;
    EXPECT_FALSE(bitBlt(emptyTarget, 0, 0, 4, 4, src, 0, 0, RasterOp::SrcCopy));
    EXPECT_FALSE(bitBlt(dst, 0, 0, -1, 4, src, 0, 0, RasterOp::SrcCopy));
    EXPECT_FALSE(alphaBlend(dst, 0, 0, 4, -4, src, 0, 0, 100));
    EXPECT_TRUE(bitBlt(dst, 0, 0, 0, 0, src, 0, 0, RasterOp::SrcCopy));
    EXPECT_TRUE(stretchBlt(dst, 0, 0, 4, 4, src, 0, 0, 0, 4, RasterOp::SrcCopy));
}

// The division truncates, and the added 127 turns that into rounding to nearest. At alpha 128 red
// is (200 * 128 + 100 * 127 + 127) / 255 = 38427 / 255, which gives 150. Alpha 0 and 255 return
// the target and the source value unchanged.
TEST(AlphaBlend, ExactAtTheEndsAndRoundedInBetween) {
    Canvas src(1, 1);
    src.setPixel(0, 0, rgb(200, 255, 0));
    const struct {
        std::uint8_t alpha;
        Colour expected;
    } cases[] = {
        {0, rgb(100, 0, 255)},
        // (s * a + d * (255 - a) + 127) / 255 per channel
        {128, rgb(150, 128, 127)},
        {1, rgb(100, 1, 254)},
        {254, rgb(200, 254, 1)},
        {255, rgb(200, 255, 0)},
    };
    for (const auto& c : cases) {
        Canvas dst(1, 1);
        dst.setPixel(0, 0, rgb(100, 0, 255));
        EXPECT_TRUE(alphaBlend(dst, 0, 0, 1, 1, src, 0, 0, c.alpha));
        EXPECT_EQ(dst.pixel(0, 0), c.expected) << int(c.alpha);
    }
}

TEST(AlphaBlend, MatchesTheRoundedFormulaForEveryAlphaAndChannelValue) {
    // One row of 256 pixels puts all byte values into each channel: v rises, 255 - v falls, and v
    // ^ 0x5A only reorders them. Pixel 0, for example, holds 0, 255 and 90. A single call per
    // alpha and target value then covers them all.
    Canvas src(256, 1);
    for (int v = 0; v < 256; ++v)
        src.setPixel(v, 0, rgb(v, 255 - v, v ^ 0x5A));
    for (const int d : {0, 1, 127, 128, 254, 255})
        for (int a = 0; a < 256; ++a) {
            Canvas dst(256, 1);
            dst.fill({0, 0, 256, 1}, rgb(d, 255 - d, d));
            ASSERT_TRUE(alphaBlend(dst, 0, 0, 256, 1, src, 0, 0, std::uint8_t(a)));
            const auto mix = [a](int s, int t) { return (s * a + t * (255 - a) + 127) / 255; };
            for (int v = 0; v < 256; ++v)
                ASSERT_EQ(dst.pixel(v, 0), rgb(mix(v, d), mix(255 - v, 255 - d), mix(v ^ 0x5A, d)))
                    << "alpha " << a << " source " << v << " target " << d;
        }
}

TEST(TransparentBlt, KeyColourLeavesTargetAndScalesByNearestPixel) {
    Canvas src(2, 1);
    src.setPixel(0, 0, kKeyGreen);
    src.setPixel(1, 0, rgb(9, 8, 7));
    Canvas dst = patternCanvas(4, 2, 8);
    const Canvas before = dst;
    // The source is doubled both ways, so target columns 0 and 1 read the key pixel and columns 2
    // and 3 the other one.
    ASSERT_TRUE(transparentBlt(dst, 0, 0, 4, 2, src, 0, 0, 2, 1, kKeyGreen));
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(dst.pixel(0, y), before.pixel(0, y));
        EXPECT_EQ(dst.pixel(1, y), before.pixel(1, y));
        EXPECT_EQ(dst.pixel(2, y), rgb(9, 8, 7));
        EXPECT_EQ(dst.pixel(3, y), rgb(9, 8, 7));
    }
    // A near-green is not the key.
    src.setPixel(0, 0, rgb(0, 254, 0));
    ASSERT_TRUE(transparentBlt(dst, 0, 0, 2, 1, src, 0, 0, 2, 1, kKeyGreen));
    EXPECT_EQ(dst.pixel(0, 0), rgb(0, 254, 0));
}

// ---- clipping ----------------------------------------------------------------

struct ClipCase {
    int x, y, width, height, srcX, srcY;
};

// Meant for a 9 x 7 target and a 7 x 6 source. The first four rows cross the edges of one image or
// the other; {0, 0, 8, 8, 4, 5} leaves 3 columns and 1 row of source. Among the extreme ones, a
// start of INT_MIN with size INT_MAX ends at -1, just short of the target, and INT_MAX plus
// INT_MAX does not fit in int.
const ClipCase kClipCases[] = {
    {-3, -2, 8, 8, 0, 0},
    {5, 4, 8, 8, 0, 0},
    {0, 0, 8, 8, -3, -2},
    {0, 0, 8, 8, 4, 5},
    {-1, -1, INT_MAX, INT_MAX, -1, -1},
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0},
    {0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    {2, 1, INT_MAX, 3, INT_MAX, 0},
    {0, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {-INT_MAX, 0, INT_MAX, 5, 2, 0},
    {3, 3, 1, 1, 6, 4},
};

using SameSizeCopy = std::function<bool(Canvas&, const ClipCase&, const Canvas&)>;
using PixelRule = std::function<Colour(Colour s, Colour d)>;

// Every destination pixel is either untouched or combined with exactly the
// source pixel the unclipped copy would put there.
void expectClippedCopy(const SameSizeCopy& copy, const PixelRule& rule) {
    const Canvas src = patternCanvas(7, 6, 9);
    for (const ClipCase& c : kClipCases) {
        Canvas dst = patternCanvas(9, 7, 10);
        const Canvas before = dst;
        // A copy that is clipped away completely still counts as success.
        EXPECT_TRUE(copy(dst, c, src));
        for (int py = 0; py < dst.height(); ++py)
            for (int px = 0; px < dst.width(); ++px) {
                // In int, px - c.x would overflow when c.x is INT_MIN, and so would srcX + i when
                // srcX is INT_MAX and i is positive.
                const long long i = (long long)px - c.x;
                const long long j = (long long)py - c.y;
                const long long sx = c.srcX + i;
                const long long sy = c.srcY + j;
                // The offset must lie in the requested rectangle and the source pixel must exist.
                // With x = 0 and srcX = -3, target columns 0 to 2 map to source columns -3 to -1
                // and stay as they were; column 3 gets source column 0.
                const bool copied = i >= 0 && i < c.width && j >= 0 && j < c.height && sx >= 0 &&
                                    sx < src.width() && sy >= 0 && sy < src.height();
                const Colour old = before.pixel(px, py);
                const Colour expected = copied ? rule(src.pixel(int(sx), int(sy)), old) : old;
                ASSERT_EQ(dst.pixel(px, py), expected)
                    << "case " << c.x << "," << c.y << " " << c.width << "x" << c.height << " from "
                    << c.srcX << "," << c.srcY << " at " << px << "," << py;
            }
    }
}

TEST(Clipping, RasterOpsAtEveryEdgeAndExtremeCoordinates) {
    for (const RasterOp op :
         {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcPaint, RasterOp::SrcErase}) {
        expectClippedCopy(
            [op](Canvas& dst, const ClipCase& c, const Canvas& src) {
                return bitBlt(dst, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, op);
            },
            [op](Colour s, Colour d) { return combine(op, s, d) | 0xFF000000u; });
        // The same copies through the scaling path at scale one.
        expectClippedCopy(
            [op](Canvas& dst, const ClipCase& c, const Canvas& src) {
                // Source and target extents are equal, so the scaling path must pick the same
                // pixels as bitBlt, and clipping must not shift where it samples.
                return stretchBlt(dst, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, c.width,
                                  c.height, op);
            },
            [op](Colour s, Colour d) { return combine(op, s, d) | 0xFF000000u; });
    }
}

TEST(Clipping, AlphaAndTransparentCopiesAtEveryEdge) {
    expectClippedCopy(
        [](Canvas& dst, const ClipCase& c, const Canvas& src) {
            return alphaBlend(dst, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, 255);
        },
        [](Colour s, Colour) { return s; });
    expectClippedCopy(
        [](Canvas& dst, const ClipCase& c, const Canvas& src) {
            return alphaBlend(dst, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, 51);
        },
        [](Colour s, Colour d) {
            const auto mix = [](int a, int b) { return (a * 51 + b * 204 + 127) / 255; };
            return rgb(mix(redOf(s), redOf(d)), mix(greenOf(s), greenOf(d)),
                       mix(blueOf(s), blueOf(d)));
        });
    // The 9 repeats the one with which expectClippedCopy builds its source. Change the two
    // together, so that the key still belongs to that pattern.
    const Colour key = patternColour(2, 2, 9);
    expectClippedCopy(
        [key](Canvas& dst, const ClipCase& c, const Canvas& src) {
            return transparentBlt(dst, c.x, c.y, c.width, c.height, src, c.srcX, c.srcY, c.width,
                                  c.height, key);
        },
        [key](Colour s, Colour d) { return s == key ? d : s; });
}

// A tile in one pass: c = (target & mask) | picture, blended over the target
// with the constant alpha, for any mask bits (a white mask over a black
// picture is the usual outside), clipped at every edge and at extreme places.
// Both copies of the blend: the one this processor is given and the plain one.
using TileBlend = bool (*)(Canvas&, int, int, const Canvas&, const Canvas&, std::uint8_t);
const struct {
    const char* name;
    TileBlend blend;
} kTileBlends[] = {{"chosen copy", maskedBlend}, {"plain copy", maskedBlendPlain}};

TEST(MaskedBlend, MaskThenPictureThenBlendAtEveryEdge) {
    for (const auto& [name, blend] : kTileBlends) {
        SCOPED_TRACE(name);
        Canvas mask = patternCanvas(5, 4, 21);
        // Row 0 is the usual outside: white mask and black picture give c = d, and mixing d with
        // itself returns d at any alpha. The black block covers columns 1 to 3 of rows 1 and 2;
        // the other mask pixels keep their pattern bits.
        mask.fill({0, 0, 5, 1}, kWhite);
        mask.fill({1, 1, 4, 3}, kBlack);
        Canvas picture = patternCanvas(5, 4, 22);
        picture.fill({0, 0, 5, 1}, kBlack);
        // For a 5 x 4 tile on an 8 x 8 target, -6 and 8 lie wholly outside, -2 and 6 are cut off,
        // and 0 and 3 fit. INT_MAX plus the tile size does not fit in int, nor does a target
        // coordinate minus INT_MIN.
        const int places[] = {INT_MIN, -6, -2, 0, 3, 6, 8, INT_MAX};
        for (const int alpha : {0, 1, 102, 254, 255})
            for (const int x : places)
                for (const int y : places) {
                    Canvas target = patternCanvas(8, 8, 23);
                    const Canvas before = target;
                    EXPECT_TRUE(blend(target, x, y, mask, picture, std::uint8_t(alpha)));
                    for (int ty = 0; ty < 8; ++ty)
                        for (int tx = 0; tx < 8; ++tx) {
                            const long long mx = (long long)tx - x;
                            const long long my = (long long)ty - y;
                            const Colour d = before.pixel(tx, ty);
                            Colour expected = d;
                            if (mx >= 0 && mx < 5 && my >= 0 && my < 4) {
                                // Mask and picture act on whole pixels first. The result is then
                                // mixed per channel with the old target d, not with the masked
                                // value.
                                const Colour c = (d & mask.pixel(int(mx), int(my))) |
                                                 picture.pixel(int(mx), int(my));
                                const auto mix = [alpha](int a, int b) {
                                    return (a * alpha + b * (255 - alpha) + 127) / 255;
                                };
                                expected = rgb(mix(redOf(c), redOf(d)), mix(greenOf(c), greenOf(d)),
                                               mix(blueOf(c), blueOf(d)));
                            }
                            ASSERT_EQ(target.pixel(tx, ty), expected)
                                << "alpha " << alpha << " at " << x << "," << y << " pixel " << tx
                                << "," << ty;
                        }
                }
        Canvas target(2, 2);
        EXPECT_FALSE(blend(target, 0, 0, Canvas(), picture, 255));
        EXPECT_FALSE(blend(target, 0, 0, mask, Canvas(), 255));
    }
}

// Scaled and flipped copies with absurd extents stay inside both images
// (AddressSanitizer watches) and only touch the destination rectangle.
TEST(Clipping, ScaledCopiesWithExtremeExtentsStayInside) {
    const Canvas src = patternCanvas(7, 6, 11);
    // INT_MIN cannot be negated in int, so the size of such a flipped extent needs wider
    // arithmetic; INT_MIN + 1 is the lowest value that can be.
    const int extremes[] = {INT_MIN, INT_MIN + 1, -7, -1, 1, 6, INT_MAX - 1, INT_MAX};
    for (const int srcPos : extremes)
        for (const int srcExtent : extremes) {
            Canvas dst = patternCanvas(5, 5, 12);
            const Canvas before = dst;
            EXPECT_TRUE(stretchBlt(dst, 1, 1, 3, 3, src, srcPos, srcPos, srcExtent, srcExtent,
                                   RasterOp::SrcCopy));
            // This rectangle starts at row INT_MAX, far below the canvas, and y + 3 does not fit
            // in int. It must draw nothing, so the frame check below holds for both calls.
            EXPECT_TRUE(transparentBlt(dst, -2, INT_MAX, INT_MAX, 3, src, srcPos, 0, srcExtent,
                                       srcExtent, kKeyGreen));
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x)
                    if (x == 0 || y == 0 || x == 4 || y == 4) {
                        EXPECT_EQ(dst.pixel(x, y), before.pixel(x, y));
                    }
            EXPECT_TRUE(allOpaque(dst));
        }
    // A flip whose last row lies below the source reads only the rows that exist.
    Canvas dst = patternCanvas(7, 6, 13);
    const Canvas before = dst;
    // Target row y reads source row 7 - y. The missing rows leave their target rows alone; they do
    // not move the flip up to start at row 5.
    ASSERT_TRUE(stretchBlt(dst, 0, 0, 7, 6, src, 0, 7, 7, -6, RasterOp::SrcCopy));
    EXPECT_EQ(dst.pixel(3, 0), before.pixel(3, 0)); // source row 7 does not exist
    EXPECT_EQ(dst.pixel(3, 1), before.pixel(3, 1)); // nor row 6
    EXPECT_EQ(dst.pixel(3, 2), src.pixel(3, 5));
    EXPECT_EQ(dst.pixel(3, 5), src.pixel(3, 2));
}

} // namespace
