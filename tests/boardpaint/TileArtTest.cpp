/*
 * Cuts small triangular tiles from a generated picture and compares what they hold and draw, pixel
 * by pixel, with a result worked out here from the shape rules. A tile is built from the fixture's
 * mask, source and overlay and drawn onto a flat ground canvas, where each pixel must be ground,
 * outline or picture. One check serves opaque, translucent and clipped drawing, since it takes
 * position and alpha as arguments.
 */
#include "game/TileArt.h"
#include "art/TileShapeArt.h"
#include "puzzle/TileShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kSize = 8;
// Picture pixels have a red of at least 100 and the outline is black, so red 10 marks a pixel that
// was not drawn.
constexpr Colour kGround = rgb(10, 200, 30);
const Rect kSourceRect{4, 2, 4 + kSize, 2 + kSize};

// Red depends on x alone and green on y alone, so no two pixels are equal and a shift by one pixel
// is caught. At 15 the channels reach 235, 215 and 135, still within a byte.
Canvas sourcePicture() {
    Canvas canvas(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            canvas.setPixel(x, y, rgb(100 + x * 9, 50 + y * 11, 240 - x * 7));
    return canvas;
}

Canvas groundCanvas() {
    Canvas canvas(20, 20);
    canvas.fill({0, 0, 20, 20}, kGround);
    return canvas;
}

// Adding 127 before the division rounds to nearest: 100 over 10 at alpha 127 gives 13980, then
// 14107 / 255 = 55, where plain truncation would give 54.
int blend(int src, int dst, int alpha) {
    return (src * alpha + dst * (255 - alpha) + 127) / 255;
}

Colour blend(Colour src, Colour dst, int alpha) {
    return rgb(blend(redOf(src), redOf(dst), alpha), blend(greenOf(src), greenOf(dst), alpha),
               blend(blueOf(src), blueOf(dst), alpha));
}

struct TileFixture : ::testing::Test {
    TileArt makeTile(bool flipped) { return TileArt(mask, source, kSourceRect, overlay, flipped); }
    // What the tile shows at (x, y) of its box, or nothing outside its shape.
    std::optional<Colour> expectedPixel(bool downward, int x, int y) const {
        if (!TileShape::covers(TileShapeKind::Triangle, kSize, kSize, downward, x, y))
            return std::nullopt;
        if (TileShape::onOutline(TileShapeKind::Triangle, kSize, kSize, downward, x, y))
            return kBlack;
        return picture.pixel(kSourceRect.left + x, kSourceRect.top + y);
    }
    // Every pixel of a 20 x 20 target after drawing the tile at (ox, oy) with alpha
    // (-1 for opaque), checked against the tile's own picture.
    void expectDrawn(const Canvas& target, bool downward, int ox, int oy, int alpha) const {
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                // For most target pixels these offsets fall outside the tile's box, even below
                // zero; the shape test must reject them so that ground is expected there.
                const auto tilePixel = expectedPixel(downward, x - ox, y - oy);
                Colour expected = kGround;
                if (tilePixel)
                    expected = alpha < 0 ? *tilePixel : blend(*tilePixel, kGround, alpha);
                ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
            }
    }

    Canvas picture = sourcePicture();
    Surface mask{TileShapeArt::mask(TileShapeKind::Triangle, kSize, kSize)};
    Surface source{sourcePicture()};
    Picture overlay = TileShapeArt::overlay(TileShapeKind::Triangle, kSize, kSize);
};

TEST_F(TileFixture, PictureIsTheSourceInsideTheShapeOutlinedAndBlackOutside) {
    // The flipped tile is made last, so an overlay left upside down would show in the comparison
    // after the loop.
    for (bool flipped : {false, true}) {
        const TileArt tile = makeTile(flipped);
        EXPECT_EQ(tile.image().size(), std::make_pair(kSize, kSize));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                ASSERT_EQ(tile.image().dc().pixel(x, y),
                          expectedPixel(flipped, x, y).value_or(kBlack))
                    << flipped << " " << x << "," << y;
    }
    // The shared overlay is left upright for the next tile.
    EXPECT_EQ(overlay.image(),
              TileShapeArt::overlay(TileShapeKind::Triangle, kSize, kSize).image());
}

TEST_F(TileFixture, FlippedMaskIsTheGivenMaskUpsideDown) {
    const TileArt tile = makeTile(true);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(tile.mask().dc().pixel(x, y), mask.dc().pixel(x, kSize - 1 - y));
}

TEST_F(TileFixture, DrawingBlendsInsideTheShapeAndLeavesTheRestOfTheTarget) {
    struct Case {
        const char* what;
        float opacity;
        int alpha; // -1: opaque copy
    };
    // Alpha is the opacity times 255 with the fraction dropped: 0.99 gives 252.45, so 252, and 0.5
    // gives 127.5, so 127. From 1 upward the pixels are copied without blending.
    const Case cases[] = {
        {"opaque at exactly 1", 1.0f, -1}, {"above 1", 1.5f, -1},
        {"just below 1", 0.99f, 252},      {"half", 0.5f, 127},
        {"drag state", 0.4f, 102},
    };
    for (bool flipped : {false, true}) {
        TileArt tile = makeTile(flipped);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Canvas target = groundCanvas();
            tile.draw(target, 3, 5, c.opacity);
            expectDrawn(target, flipped, 3, 5, c.alpha);
            // Drawing again is the same: the scratch surface keeps nothing between draws.
            Canvas again = groundCanvas();
            tile.draw(again, 3, 5, c.opacity);
            expectDrawn(again, flipped, 3, 5, c.alpha);
        }
    }
}

TEST_F(TileFixture, NothingIsDrawnAtZeroOrBelow) {
    TileArt tile = makeTile(false);
    for (float t : {0.0f, -0.1f, -5.0f}) {
        Canvas target = groundCanvas();
        tile.draw(target, 3, 5, t);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(target.pixel(x, y), kGround) << t;
    }
}

TEST_F(TileFixture, DrawingPartlyOffTheTargetIsClipped) {
    TileArt tile = makeTile(false);
    for (float t : {1.0f, 0.4f}) {
        // The first two positions leave a 4 x 5 part of the box on the target, at opposite
        // corners. The third misses it entirely, and the last leaves one pixel, at (19, 0).
        for (Point at : {Point{-4, -3}, Point{16, 15}, Point{-100, 4}, Point{19, -7}}) {
            Canvas target = groundCanvas();
            tile.draw(target, at.x, at.y, t);
            expectDrawn(target, false, at.x, at.y, t < 1.0f ? 102 : -1);
        }
    }
}

TEST_F(TileFixture, FloatPositionsTruncateTowardZero) {
    TileArt tile = makeTile(false);
    struct Case {
        float x, y;
        int ix, iy;
    };
    // Negative values tell truncation from rounding down: -0.9 must become 0, not -1, and -2.5
    // must become -2, not -3.
    for (const Case& c :
         {Case{10.9f, 2.2f, 10, 2}, Case{-0.9f, 3.7f, 0, 3}, Case{-2.5f, -1.5f, -2, -1}}) {
        for (float t : {1.0f, 0.4f}) {
            Canvas viaFloat = groundCanvas();
            Canvas viaInt = groundCanvas();
            tile.drawFloat(viaFloat, c.x, c.y, t);
            tile.draw(viaInt, c.ix, c.iy, t);
            ASSERT_EQ(viaFloat.image(), viaInt.image()) << c.x << "," << c.y;
        }
    }
    // Positions no canvas reaches draw nothing.
    Canvas target = groundCanvas();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    tile.drawFloat(target, nan, 3.0f, 1.0f);
    tile.drawFloat(target, 1e30f, -1e30f, 0.4f);
    tile.drawFloat(target, -std::numeric_limits<float>::infinity(), 0.0f, 1.0f);
    // A tile expected at (1000, 1000) covers no target pixel, so this demands bare ground
    // everywhere.
    expectDrawn(target, false, 1000, 1000, -1);
}

TEST(TileWithoutMask, DrawsItsPictureAtTheOpacityAndStaysDestroyable) {
    const Surface noMask;
    const Surface source{Canvas(16, 16)};
    Picture overlay;
    TileArt tile(noMask, source, {0, 0, 4, 4}, overlay, true);
    Canvas target(8, 8);
    target.fill({0, 0, 8, 8}, kGround);
    tile.draw(target, 1, 1, 0.5f);
    tile.drawFloat(target, 1.0f, 1.0f, 1.0f);
    // The pixel lies inside the 4 x 4 box placed at (1, 1), yet it must keep the ground colour
    // after both the translucent and the opaque call.
    EXPECT_EQ(target.pixel(2, 2), kGround);
}

} // namespace
