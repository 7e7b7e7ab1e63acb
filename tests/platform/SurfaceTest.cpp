/*
 * Checks how a Surface gains, copies, loses and draws its pixels, comparing results on Canvas
 * targets pixel by pixel. Sources are plain fills or numbered patterns, so an expected colour can
 * be worked out from its position. An empty surface shows itself as size (-1, -1), and the tests
 * for copying, release, moving and impossible sizes lean on that state. Drawing calls answer with
 * a bool, and the tests check both that answer and the pixels left behind.
 */
#include "platform/Surface.h"
#include "PixelPatterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

Surface solidSurface(int width, int height, Colour colour) {
    Surface surface(width, height);
    surface.dc().fill({0, 0, width, height}, colour);
    return surface;
}

TEST(Surface, ThreeConstructions) {
    const Surface sized(4, 3);
    EXPECT_EQ(sized.size(), std::make_pair(4, 3));
    EXPECT_FALSE(sized.isEmpty());

    // The last argument of patternCanvas must match that of patternColour, or the expected colour
    // belongs to another pattern. Pixel (4, 1) is the far corner of a 5 x 2 canvas.
    const Surface taken(patternCanvas(5, 2, 1));
    EXPECT_EQ(taken.size(), std::make_pair(5, 2));
    EXPECT_EQ(taken.dc().pixel(4, 1), patternColour(4, 1, 1));

    // Braces are needed: with parentheses this line would declare a function named none instead of
    // a surface.
    const Surface none{Canvas()};
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.size(), std::make_pair(-1, -1));

    const Surface copyOfNone(none);
    EXPECT_TRUE(copyOfNone.isEmpty());
    EXPECT_TRUE(copyOfNone.dc().isEmpty());
    EXPECT_EQ(copyOfNone.size(), std::make_pair(-1, -1));
}

TEST(Surface, CopyHoldsItsOwnPixels) {
    Surface original(patternCanvas(3, 3, 2));
    Surface copy(original);
    EXPECT_TRUE(samePixels(copy.dc(), original.dc()));
    copy.dc().setPixel(1, 1, kKeyGreen);
    EXPECT_EQ(original.dc().pixel(1, 1), patternColour(1, 1, 2));
    // Assignment must replace the pixels already held: (1, 1) was just shown to differ from the
    // copy, and now has to match it.
    original = copy;
    EXPECT_EQ(original.dc().pixel(1, 1), kKeyGreen);
}

TEST(Surface, ReleaseLeavesAnEmptySurfaceThatDrawsNothing) {
    Surface surface = solidSurface(2, 2, kWhite);
    surface.release();
    EXPECT_EQ(surface.size(), std::make_pair(-1, -1));
    EXPECT_TRUE(surface.dc().isEmpty());
    surface.release(); // harmless to repeat
    Canvas target(3, 3);
    EXPECT_FALSE(surface.draw(target, 0, 0, RasterOp::SrcCopy));
    EXPECT_FALSE(surface.drawTransparent(target, 0, 0, kKeyGreen));
    // A new canvas starts black, so black here means that neither refused draw touched it.
    EXPECT_EQ(target.pixel(0, 0), kBlack);

    Surface moved = solidSurface(2, 2, kWhite);
    const Surface taker(std::move(moved));
    EXPECT_EQ(taker.size(), std::make_pair(2, 2));
    EXPECT_EQ(moved.size(), std::make_pair(-1, -1)); // NOLINT(bugprone-use-after-move)
}

TEST(Surface, DrawCopiesTheWholeSurfaceWithTheRasterOp) {
    const Surface surface = solidSurface(2, 2, rgb(0xF0, 0xF0, 0x0F));
    Canvas target(4, 4);
    target.fill({0, 0, 4, 4}, rgb(0x3C, 0x0F, 0xFF));
    EXPECT_TRUE(surface.draw(target, 1, 1, RasterOp::SrcAnd));
    // Channel by channel: F0 & 3C = 30, F0 & 0F = 00, 0F & FF = 0F.
    EXPECT_EQ(target.pixel(1, 1), rgb(0x30, 0x00, 0x0F));
    EXPECT_EQ(target.pixel(2, 2), rgb(0x30, 0x00, 0x0F));
    // A 2 x 2 surface drawn at (1, 1) ends at (2, 2), so this pixel keeps the fill.
    EXPECT_EQ(target.pixel(3, 3), rgb(0x3C, 0x0F, 0xFF));
    EXPECT_TRUE(surface.draw(target, 1, 1, RasterOp::SrcPaint));
    // The second draw works on the first one's result: 30 | F0 = F0, 00 | F0 = F0 and 0F | 0F =
    // 0F, which is the source colour again.
    EXPECT_EQ(target.pixel(1, 1), rgb(0xF0, 0xF0, 0x0F));
}

// The source is pure red over a black target, so the red channel shows the
// constant alpha that was used.
TEST(Surface, DrawAlphaChoosesCopyBlendOrNothing) {
    const Surface red = solidSurface(2, 2, rgb(255, 0, 0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Fractions are cut, not rounded: 0.99 x 255 = 252.45 gives 252, and 0.5 x 255 = 127.5 gives
    // 127. Values from 1 up copy; zero, negatives and NaN leave the target black, yet the call
    // still answers true.
    const struct {
        float alpha;
        int expectedRed;
    } cases[] = {
        {1.5f, 255}, {1.0f, 255}, {0.99f, 252}, {0.5f, 127},
        {0.0f, 0},   {-0.1f, 0},  {nan, 0},     {-std::numeric_limits<float>::infinity(), 0},
    };
    for (const auto& c : cases) {
        Canvas target(3, 3);
        EXPECT_TRUE(red.drawAlpha(target, 1, 1, c.alpha)) << c.alpha;
        EXPECT_EQ(redOf(target.pixel(1, 1)), c.expectedRed) << c.alpha;
        EXPECT_EQ(target.pixel(0, 0), kBlack);
    }
    // An empty surface has nothing to blend; the "nothing to draw" answers stay true.
    const Surface empty;
    Canvas target(2, 2);
    EXPECT_FALSE(empty.drawAlpha(target, 0, 0, 0.5f));
    EXPECT_FALSE(empty.drawAlpha(target, 0, 0, 2.0f));
    EXPECT_TRUE(empty.drawAlpha(target, 0, 0, -1.0f));
}

TEST(Surface, FloatPositionsTruncateTowardZero) {
    const Surface surface(patternCanvas(3, 2, 3));
    const struct {
        float x, y;
        // The second row tells truncation from rounding down: (-0.7, -1.5) must land at (0, -1),
        // where flooring would give (-1, -2).
        int ix, iy;
    } cases[] = {{10.9f, 20.2f, 10, 20}, {-0.7f, -1.5f, 0, -1}, {2.0f, -2.99f, 2, -2}};
    for (const auto& c : cases) {
        Canvas byFloat(30, 30);
        Canvas byInt(30, 30);
        surface.draw(byFloat, c.x, c.y, RasterOp::SrcCopy);
        surface.draw(byInt, c.ix, c.iy, RasterOp::SrcCopy);
        EXPECT_TRUE(samePixels(byFloat, byInt)) << c.x << "," << c.y;
        // The blend needs new canvases, or it would be mixed with the copies drawn above.
        byFloat = Canvas(30, 30);
        byInt = Canvas(30, 30);
        surface.drawAlpha(byFloat, c.x, c.y, 0.5f);
        surface.drawAlpha(byInt, c.ix, c.iy, 0.5f);
        EXPECT_TRUE(samePixels(byFloat, byInt)) << c.x << "," << c.y;
    }
    // Positions no int can hold land off the canvas.
    Canvas target(4, 4);
    // Converting a float that does not fit an int is undefined in C++, so these values have to be
    // dealt with before the cast. Each is tried once as x and once as y.
    const float huge[] = {1e20f, -1e20f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    for (const float v : huge) {
        surface.draw(target, v, 0.0f, RasterOp::SrcCopy);
        surface.drawAlpha(target, 0.0f, v, 0.5f);
    }
    EXPECT_TRUE(samePixels(target, Canvas(4, 4)));
}

TEST(Surface, DrawTransparentSkipsTheKeyColour) {
    Canvas pattern(2, 1);
    pattern.setPixel(0, 0, kKeyGreen);
    pattern.setPixel(1, 0, rgb(200, 0, 200));
    const Surface piece(pattern);
    Canvas target(3, 1);
    target.fill({0, 0, 3, 1}, kWhite);
    EXPECT_TRUE(piece.drawTransparent(target, 1, 0, kKeyGreen));
    EXPECT_EQ(target.pixel(1, 0), kWhite);
    EXPECT_EQ(target.pixel(2, 0), rgb(200, 0, 200));
}

TEST(Surface, SizesThatCannotBeMadeGiveAnEmptySurface) {
    // The first entry names std::pair so that the type of the whole list can be deduced. The last
    // one has a pixel count far beyond an int.
    for (const auto& [w, h] : {std::pair{-1, 5}, {0, 0}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}})
        EXPECT_TRUE(Surface(w, h).isEmpty()) << w << "x" << h;
}

} // namespace
