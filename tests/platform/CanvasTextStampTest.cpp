/*
 * Checks that writing a line through CanvasTextStamp gives the same pixels as calling drawText
 * directly. Two equal canvases go through the same list of changes, one written by the stamp and
 * the other by drawText, and are compared after each step. A second test moves one stamp between
 * two canvases.
 */
#include "platform/CanvasTextStamp.h"
#include "PixelPatterns.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each step changes something (or nothing) on two equal canvases, then writes
// a line: through the stamp on one, straight through drawText on the other.
// Whatever changed, the stamp must leave exactly what drawText leaves.
struct Step {
    const char* what;
    std::function<void(Canvas&)> change;
    std::string text;
    Rect rect;
};

TEST(CanvasTextStamp, LeavesWhatDrawTextLeavesWhateverChanged) {
    const Rect box{10, 6, 70, 22};
    // The order matters, because nothing is reset between steps: each line is written over the
    // earlier ones, the 9-pixel font stays once set, and the background stays opaque from its step
    // on.
    const std::vector<Step> steps = {
        {"first line", [](Canvas&) {}, "00:01:05", box},
        {"same again", [](Canvas&) {}, "00:01:05", box},
        {"new text", [](Canvas&) {}, "00:01:06", box},
        {"pixels under changed",
         [](Canvas& c) {
             // Lies inside the box while text, font and colours stay the same, so only the pixels
             // beneath tell this step from the one before.
             c.fill({20, 10, 40, 14}, rgb(200, 30, 30));
         },
         "00:01:06", box},
        {"text colour", [](Canvas& c) { c.setTextColour(rgb(250, 240, 10)); }, "00:01:06", box},
        {"font",
         [](Canvas& c) {
             QFont font = c.font();
             font.setPixelSize(9);
             c.setFont(font);
         },
         "00:01:06", box},
        {"opaque background",
         [](Canvas& c) {
             c.setBackgroundMode(BackgroundMode::Opaque);
             c.setBackgroundColour(rgb(0, 0, 90));
         },
         "00:01:06", box},
        {"background colour", [](Canvas& c) { c.setBackgroundColour(rgb(0, 90, 0)); }, "00:01:06",
         box},
        {"half off the canvas", [](Canvas&) {}, "00:01:06", {60, -5, 120, 11}},
        {"same again, clipped", [](Canvas&) {}, "00:01:06", {60, -5, 120, 11}},
        {"wholly off it", [](Canvas&) {}, "00:01:06", {200, 0, 260, 16}},
        {"back in the box", [](Canvas&) {}, "00:01:06", box},
        {"empty text", [](Canvas&) {}, "", box},
    };
    Canvas stamped = patternCanvas(100, 30, 5);
    Canvas drawn = patternCanvas(100, 30, 5);
    for (Canvas* c : {&stamped, &drawn})
        c->setBackgroundMode(BackgroundMode::Transparent);
    // One stamp serves all the steps, so whatever it keeps from one line is put to the test by the
    // next.
    CanvasTextStamp stamp;
    for (const Step& step : steps) {
        step.change(stamped);
        step.change(drawn);
        stamp.draw(stamped, step.text, step.rect, TextAlign::Centre);
        drawn.drawText(step.text, step.rect, TextAlign::Centre);
        ASSERT_TRUE(samePixels(stamped, drawn)) << step.what;
    }
}

// The same stamp used on another canvas of the same size with other pixels.
TEST(CanvasTextStamp, ComparesThePixelsOfTheCanvasItIsGiven) {
    Canvas first = patternCanvas(80, 20, 1);
    Canvas second = patternCanvas(80, 20, 2);
    for (Canvas* c : {&first, &second})
        c->setBackgroundMode(BackgroundMode::Transparent);
    // Copied before the stamp draws. Anything the stamp carried over from the first canvas would
    // show up as a difference from this one.
    Canvas expected = second;
    expected.drawText("42", {0, 0, 80, 20}, TextAlign::Right);
    CanvasTextStamp stamp;
    stamp.draw(first, "42", {0, 0, 80, 20}, TextAlign::Right);
    stamp.draw(second, "42", {0, 0, 80, 20}, TextAlign::Right);
    EXPECT_TRUE(samePixels(second, expected));
}

} // namespace
