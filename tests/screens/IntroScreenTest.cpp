/*
 * Plays the intro frame by frame on an off-screen canvas, with the fixture's clock moved by hand
 * instead of waiting. Drawing a frame advances the fade, and the 300th frame hands over to the
 * menu and releases the timer. The tests compare the canvas with the full picture and also cover
 * early paints, the mouse and timer ids.
 */
#include "ScreensFixture.h"

#include "platform/Resources.h"

namespace {

constexpr int kFrames = 300;

class Intro : public ScreensTest {
  protected:
    Intro() : dc_(GameApp::kDefaultWidth, GameApp::kDefaultHeight) {}

    // One paint, a full frame spacing after the last.
    void paintFrame() {
        // The clock moves before the draw, because a paint that comes sooner than this spacing is
        // ignored.
        clock_.time += IntroScreen::kMinimumFrameSpacing;
        intro().draw(dc_);
    }
    void paintFrames(int count) {
        for (int i = 0; i < count; ++i)
            paintFrame();
    }
    bool allBlack() const {
        for (int y = 0; y < dc_.height(); ++y)
            for (int x = 0; x < dc_.width(); ++x)
                if ((dc_.pixel(x, y) & 0xFFFFFF) != 0)
                    return false;
        return true;
    }
    // Compares the complete images, so one pixel still short of full brightness counts as not
    // whole.
    bool showsWholePicture() const { return dc_.image() == picture_.image(); }

    Canvas dc_;
    Canvas picture_ = Resources::picture("JPEG", 279).toCanvas();
};

TEST_F(Intro, AlphaOfEachFrameFollowsTheFadeCounter) {
    struct Case {
        int frame, alpha;
    };
    // The fade grows by 10 a frame and reaches full alpha at 2000. The cases agree with fade * 255
    // / 2000, rounded down and held at 255: frame 4 gives 5.1, so 5, and frame 100 gives 127.5, so
    // 127.
    const Case cases[] = {{0, 0},     {1, 1},     {2, 2},     {3, 3},    {4, 5},
                          {5, 6},     {6, 7},     {7, 8},     {8, 10},   {100, 127},
                          {199, 253}, {200, 255}, {201, 255}, {299, 255}};
    for (const Case& c : cases)
        EXPECT_EQ(IntroScreen::alphaForFade(float(10 * c.frame)), c.alpha) << "frame " << c.frame;
}

TEST_F(Intro, FadesInFromBlackAndHandsOverAfterThe300thFrame) {
    settings().setAnimation(true);
    ASSERT_EQ(current(), ScreenId::Intro);
    ASSERT_FALSE(picture_.isEmpty());

    // Frame 0 is drawn with alpha 0 and only then is the fade raised to 10.
    paintFrame();
    EXPECT_TRUE(allBlack());
    EXPECT_EQ(IntroScreen::fade(), 10.0f);

    paintFrames(199); // frames 1..199
    EXPECT_FALSE(showsWholePicture());
    EXPECT_FALSE(allBlack());
    paintFrame(); // frame 200
    EXPECT_TRUE(showsWholePicture());

    // Frames 0 to 200 are 201 paints, so 98 more end at frame 298.
    paintFrames(kFrames - 202); // up to frame 298
    EXPECT_EQ(current(), ScreenId::Intro);
    EXPECT_TRUE(app_->isTimerBound(IntroScreen::kTimerId));
    paintFrame(); // frame 299, the 300th
    EXPECT_EQ(current(), ScreenId::Menu);
    EXPECT_FALSE(app_->isTimerBound(IntroScreen::kTimerId));
    EXPECT_FALSE(intro().isActive());
    EXPECT_FALSE(intro().draw(dc_));
}

TEST_F(Intro, WithoutAnimationShowsThePictureAtOnceAndStillLasts300Frames) {
    settings().setAnimation(false);
    paintFrame();
    EXPECT_TRUE(showsWholePicture());
    // One paint before and one after make 300 in all.
    paintFrames(kFrames - 2);
    EXPECT_EQ(current(), ScreenId::Intro);
    paintFrame();
    EXPECT_EQ(current(), ScreenId::Menu);
}

TEST_F(Intro, APaintTooSoonDrawsNothingAndDoesNotAdvance) {
    settings().setAnimation(true);
    paintFrames(50);
    const float fade = IntroScreen::fade();
    dc_.fill({0, 0, dc_.width(), dc_.height()}, 0x123456);
    clock_.time += IntroScreen::kMinimumFrameSpacing - 1;
    // True although nothing was drawn: the return value tells that the intro is still running, not
    // that it painted.
    EXPECT_TRUE(intro().draw(dc_));
    EXPECT_EQ(IntroScreen::fade(), fade);
    EXPECT_EQ(dc_.pixel(268, 237) & 0xFFFFFF, 0x123456u);
    // The ignored paint must not restart the wait, so a single unit more is enough for the next
    // frame.
    clock_.time += 1; // now a full spacing after the last frame
    intro().draw(dc_);
    EXPECT_EQ(IntroScreen::fade(), fade + 10);
}

TEST_F(Intro, ReleaseSkipsToTheMenuButAPressAloneDoesNothing) {
    paintFrames(3);
    app_->dispatchMouseDown(MouseKeys::LeftButton, 100, 100);
    EXPECT_EQ(current(), ScreenId::Intro);
    app_->dispatchMouseUp(0, 100, 100);
    EXPECT_EQ(current(), ScreenId::Menu);
    EXPECT_FALSE(app_->isTimerBound(IntroScreen::kTimerId));
}

TEST_F(Intro, HandlesOnlyItsOwnTimer) {
    EXPECT_FALSE(controller_->onTimer(IntroScreen::kTimerId + 1, 0));
    EXPECT_TRUE(controller_->onTimer(IntroScreen::kTimerId, 0));
    EXPECT_EQ(app_->timerInterval(IntroScreen::kTimerId), IntroScreen::kTimerInterval);
}

} // namespace
