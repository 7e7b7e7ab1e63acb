/*
 * Checks Canvas itself: its starting state, images taken in, filled and outlined rectangles, flood
 * fill and text. Shapes are compared pixel by pixel with the expected colour, and the flood fill
 * with a second, simpler fill written here. Text has no fixed expected image; inkOf measures the
 * box around the drawn pixels, and the tests compare its position with the rectangle asked for.
 * Extreme and inverted rectangles recur, since they must be clipped and not fail.
 */
#include "platform/Canvas.h"
#include "PixelPatterns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <climits>
#include <deque>
#include <vector>

namespace {

TEST(Canvas, StartsBlackAndOpaqueOrEmpty) {
    const Canvas canvas(3, 2);
    EXPECT_EQ(canvas.pixel(2, 1), kBlack);
    EXPECT_TRUE(allOpaque(canvas));
    for (const auto& [w, h] : {std::pair{0, 5}, {5, 0}, {-1, -1}, {INT_MIN, 3}})
        EXPECT_TRUE(Canvas(w, h).isEmpty()) << w << "x" << h;
    // Outside the canvas pixel() returns 0, which differs from kBlack because opaque black has its
    // alpha byte set.
    EXPECT_EQ(canvas.pixel(-1, 0), 0u);
    EXPECT_EQ(canvas.pixel(3, 0), 0u);
}

TEST(Canvas, FromImageShowsTranslucentPixelsOverBlack) {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 0));
    image.setPixel(1, 0, qRgba(200, 100, 50, 255));
    // Over black each channel is scaled by 128 / 255: 255 becomes 128, and 128 becomes 64.25, kept
    // as 64.
    image.setPixel(2, 0, qRgba(255, 128, 0, 128));
    const Canvas canvas(image);
    EXPECT_EQ(canvas.pixel(0, 0), kBlack);
    EXPECT_EQ(canvas.pixel(1, 0), rgb(200, 100, 50));
    EXPECT_EQ(canvas.pixel(2, 0), rgb(128, 64, 0));
    EXPECT_TRUE(allOpaque(canvas));
    // RGB32 pixels whose alpha byte was left clear still come out opaque.
    QImage raw(1, 1, QImage::Format_RGB32);
    *reinterpret_cast<std::uint32_t*>(raw.bits()) = 0x00123456u;
    EXPECT_EQ(Canvas(raw).pixel(0, 0), rgb(0x12, 0x34, 0x56));
}

TEST(Canvas, FillClipsWhateverTheRectangle) {
    Canvas canvas(4, 3);
    // The width INT_MAX - INT_MIN does not fit in int, so clipping has to work on the edges and
    // not on a computed size.
    canvas.fill({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, rgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(0, 0), rgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(3, 2), rgb(1, 2, 3));
    canvas.fill({3, 2, 100, 100}, kWhite);
    EXPECT_EQ(canvas.pixel(3, 2), kWhite);
    EXPECT_EQ(canvas.pixel(2, 2), rgb(1, 2, 3));
    canvas.fill({2, 2, 1, 1}, kBlack); // inverted: nothing
    EXPECT_EQ(canvas.pixel(1, 1), rgb(1, 2, 3));
}

TEST(Canvas, RectangleOutlinesInThePenAndFillsWithTheBrush) {
    const Colour pen = rgb(255, 0, 0);
    const Colour brush = rgb(0, 0, 255);
    Canvas canvas(8, 7);
    canvas.selectPen(pen);
    canvas.selectBrush(brush);
    canvas.rectangle(1, 1, 6, 5); // right and bottom exclusive
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 1 && x < 6 && y >= 1 && y < 5;
            const bool edge = inside && (x == 1 || x == 5 || y == 1 || y == 4);
            const Colour expected = !inside ? kBlack : edge ? pen : brush;
            EXPECT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
        }

    // Without a pen the brush must cover the edge as well; a 2 x 2 rectangle is nothing but edge.
    canvas.selectPen(std::nullopt);
    canvas.rectangle(0, 0, 2, 2);
    EXPECT_EQ(canvas.pixel(0, 0), brush);
    EXPECT_EQ(canvas.pixel(1, 1), brush);

    canvas.selectPen(kWhite);
    canvas.selectBrush(std::nullopt);
    canvas.rectangle(2, 2, 5, 4);
    EXPECT_EQ(canvas.pixel(2, 2), kWhite);
    EXPECT_EQ(canvas.pixel(3, 3), kWhite); // bottom edge
    EXPECT_EQ(canvas.pixel(3, 2), kWhite);
    EXPECT_EQ(canvas.pixel(4, 3), kWhite);
}

TEST(Canvas, RectangleWithExtremeCoordinatesFillsTheVisiblePart) {
    Canvas canvas(640, 480);
    canvas.selectBrush(rgb(7, 7, 7));
    canvas.selectPen(kWhite);
    // The outline falls outside the canvas, so even the corner pixels show the brush. The next
    // call puts the outline exactly on the canvas border.
    canvas.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(canvas.pixel(0, 0), rgb(7, 7, 7));
    EXPECT_EQ(canvas.pixel(639, 479), rgb(7, 7, 7));
    canvas.rectangle(0, 0, 640, 480); // the back buffer's start-up clear
    EXPECT_EQ(canvas.pixel(0, 0), kWhite);
    EXPECT_EQ(canvas.pixel(639, 479), kWhite);
    EXPECT_EQ(canvas.pixel(1, 1), rgb(7, 7, 7));
}

// Reference fill: breadth first over every 4-neighbour that is not the border.
std::vector<bool> referenceFill(const Canvas& canvas, int x, int y, Colour border) {
    std::vector<bool> filled(size_t(canvas.width() * canvas.height()));
    std::deque<std::pair<int, int>> queue{{x, y}};
    while (!queue.empty()) {
        const auto [px, py] = queue.front();
        queue.pop_front();
        if (px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height())
            continue;
        const size_t at = size_t(py * canvas.width() + px);
        // Neighbours are queued unchecked, so a pixel can come up several times. Dropping those
        // already filled is what ends the loop.
        if (filled[at] || canvas.pixel(px, py) == border)
            continue;
        filled[at] = true;
        queue.insert(queue.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
    return filled;
}

TEST(FloodFill, FillsExactlyTheFourConnectedAreaOnANoisyCanvas) {
    const Colour border = rgb(10, 20, 30);
    const Colour brush = rgb(200, 0, 0);
    Canvas canvas(61, 47);
    unsigned state = 12345;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            // The fixed seed and unsigned wrap-around give the same noise on every run. Of the
            // values 0 to 99, 38 become border, 7 the brush colour and 55 shades of blue. The fill
            // must pass through brush-coloured pixels too: if it took them for finished, it would
            // miss what lies behind them.
            state = state * 1103515245u + 12345u;
            const unsigned r = (state >> 16) % 100;
            // Borders, pixels already of the brush colour, and others.
            canvas.setPixel(x, y, r < 38 ? border : r < 45 ? brush : rgb(0, 0, int(r)));
        }
    // The start must not be a border pixel, or floodFill would refuse it.
    canvas.setPixel(30, 20, rgb(1, 1, 1));
    const Canvas before = canvas;
    const std::vector<bool> expected = referenceFill(before, 30, 20, border);

    canvas.selectBrush(brush);
    ASSERT_TRUE(canvas.floodFill(30, 20, border));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const bool inArea = expected[size_t(y * canvas.width() + x)];
            ASSERT_EQ(canvas.pixel(x, y), inArea ? brush : before.pixel(x, y)) << x << "," << y;
        }
    EXPECT_TRUE(allOpaque(canvas));
}

TEST(FloodFill, CoversAFreshSurfaceAndRefusesBadStarts) {
    Canvas canvas(640, 480); // large enough that recursion would overflow the stack
    canvas.selectBrush(kKeyGreen);
    // No pixel has this border colour, so all 307200 pixels must be reached.
    ASSERT_TRUE(canvas.floodFill(1, 1, rgb(1, 2, 3)));
    EXPECT_EQ(canvas.pixel(0, 0), kKeyGreen);
    EXPECT_EQ(canvas.pixel(639, 479), kKeyGreen);

    EXPECT_FALSE(canvas.floodFill(-1, 0, kBlack));
    EXPECT_FALSE(canvas.floodFill(0, INT_MAX, kBlack));
    EXPECT_FALSE(canvas.floodFill(5, 5, kKeyGreen)); // starts on the border colour
    // The surface is key green by now, so the black border colour does not block the start; the
    // missing brush alone makes the next call fail.
    canvas.selectBrush(std::nullopt);
    EXPECT_FALSE(canvas.floodFill(5, 5, kBlack));
    Canvas empty;
    empty.selectBrush(kWhite);
    EXPECT_FALSE(empty.floodFill(0, 0, kBlack));
}

// The box around the drawn pixels, all four sides inclusive. It starts inside out, so the first
// pixel found sets every side through min and max, and right stays -1 when there is none.
struct Ink {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool any() const { return right >= 0; }
};

Ink inkOf(const Canvas& canvas, Colour paper) {
    Ink ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != paper) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// The transparent background keeps the paper white between the glyphs, so inkOf measures the
// letters and not the filled rectangle.
Canvas paperWithText(TextAlign align, const Rect& rect) {
    Canvas canvas(220, 40);
    canvas.fill({0, 0, 220, 40}, kWhite);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColour(kBlack);
    canvas.drawText("Moves 0042", rect, align);
    return canvas;
}

TEST(DrawText, LandsLeftCentredOrRightInsideTheRectangle) {
    const Rect rect{10, 8, 210, 30};
    const Ink left = inkOf(paperWithText(TextAlign::Left, rect), kWhite);
    const Ink centre = inkOf(paperWithText(TextAlign::Centre, rect), kWhite);
    const Ink right = inkOf(paperWithText(TextAlign::Right, rect), kWhite);
    ASSERT_TRUE(left.any() && centre.any() && right.any());

    EXPECT_NEAR(left.left, rect.left, 3);
    // Rect's right side is exclusive and Ink's is inclusive, hence the - 1. The tolerance of 3
    // leaves room for the blank margin beside a glyph.
    EXPECT_NEAR(right.right, rect.right - 1, 3);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, (rect.left + rect.right) / 2.0, 3);
    // The same line, only moved.
    EXPECT_EQ(left.right - left.left, right.right - right.left);
    EXPECT_EQ(left.top, right.top);
    for (const Ink& ink : {left, centre, right}) {
        EXPECT_GE(ink.top, rect.top);
        EXPECT_LT(ink.bottom, rect.bottom);
        EXPECT_LT(ink.top, rect.top + 6); // top aligned
    }
    paperWithText(TextAlign::Centre, rect).image().save(QDir::tempPath() + "/zelvo-text.png");
}

TEST(DrawText, IsClippedToItsRectangleAndFillsItWhenOpaque) {
    Canvas canvas(100, 30);
    canvas.fill({0, 0, 100, 30}, kWhite);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.setBackgroundColour(rgb(0, 0, 128));
    canvas.setTextColour(kWhite);
    canvas.drawText("a line much too long for its box", {20, 5, 50, 25}, TextAlign::Centre);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 20 && x < 50 && y >= 5 && y < 25;
            if (!inside) {
                ASSERT_EQ(canvas.pixel(x, y), kWhite) << x << "," << y;
            }
        }
    // The line is shorter than the 20-pixel box, so its bottom left corner shows that the
    // background fills the whole rectangle and not just the text's own height.
    EXPECT_EQ(canvas.pixel(20, 24), rgb(0, 0, 128)); // below the glyphs
    EXPECT_NE(inkOf(canvas, kWhite).left, INT_MAX);
    EXPECT_TRUE(allOpaque(canvas));

    // Far-away or degenerate rectangles draw nothing and do not fail.
    const Canvas before = canvas;
    // This one spans the whole int range sideways but ends far above the canvas. The next starts
    // beyond the right edge, and the third has its left side to the right of its right side.
    canvas.drawText("x", {INT_MIN, INT_MIN, INT_MAX, INT_MIN + 20}, TextAlign::Right);
    canvas.drawText("x", {INT_MAX - 5, 0, INT_MAX, 30}, TextAlign::Left);
    canvas.drawText("x", {50, 5, 20, 25}, TextAlign::Left);
    EXPECT_TRUE(samePixels(canvas, before));
}

TEST(DrawText, UsesTheBundledSansFont) {
    const Canvas canvas(10, 10);
    // QFontInfo reports the font really in use, not the one asked for, so a silent substitution
    // shows up here.
    const QFontInfo info(canvas.font());
    EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
}

} // namespace
