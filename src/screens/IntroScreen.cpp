/*
 * Each timer tick only invalidates the window; the paint that follows draws one frame, and that
 * frame moves the shared fade counter on. When the counter reaches its end, or the player skips,
 * finish makes the screen inactive before asking the controller for the next one, and later paints
 * then draw nothing.
 */
#include "screens/IntroScreen.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "platform/Blit.h"
#include "platform/Resources.h"
#include "core/SteadyClock.h"
#include "store/Settings.h"

namespace {
constexpr int kPictureNumber = 279;
constexpr float kFadeStep = 10;
constexpr float kFullStrength = 2000;
constexpr float kEnd = 3000;
} // namespace

float IntroScreen::fade_ = 0;
bool IntroScreen::repaintRectSet_ = false;
Rect IntroScreen::repaintRect_;

// ownClock_ must be declared before clock_, and clock_ before clockOrigin_, since each is set up
// from the one before.
IntroScreen::IntroScreen(ScreenController& controller, GameApp& app, const MillisecondClock* clock)
    : Screen(ScreenId::Intro, controller, app),
      ownClock_(clock ? nullptr : std::make_unique<SteadyClock>()),
      clock_(clock ? clock : ownClock_.get()), clockOrigin_(clock_->now()) {}

// Defined here, where the clock's type is complete, because the header only declares it and
// unique_ptr must delete it.
IntroScreen::~IntroScreen() = default;

void IntroScreen::restartFade() {
    fade_ = 0;
    repaintRectSet_ = false;
    repaintRect_ = {};
}

int IntroScreen::alphaForFade(float fade) {
    if (fade > kFullStrength)
        return 255;
    // Fade 40 gives 40 * 0.0005 * 255 = 5.1, cut to 5; fade 2000 reaches 255.
    return int(double(fade) * 0.0005 * 255);
}

bool IntroScreen::activate() {
    lastFrameTime_ = 0;
    setActive(true);
    app().addTimer(kTimerId, kTimerInterval, &controller());
    return true;
}

bool IntroScreen::deactivate() {
    setActive(false);
    picture_ = Canvas();
    app().removeTimer(kTimerId);
    return true;
}

bool IntroScreen::onTimer(int timerId, std::intptr_t) {
    // The rectangle is taken once and shared by later intros until restartFade clears it.
    if (!repaintRectSet_) {
        repaintRect_ = {0, 0, app().clientWidth(), app().clientHeight()};
        repaintRectSet_ = true;
    }
    if (timerId != kTimerId)
        return false;
    app().invalidate(&repaintRect_);
    return true;
}

bool IntroScreen::onPaint(Canvas& dc, const Rect*) {
    return draw(dc);
}

bool IntroScreen::draw(Canvas& dc) {
    if (!isActive())
        return false;
    // Counted from construction, like a process clock, so a float holds it exactly.
    const auto now = float(clock_->now() - clockOrigin_);
    if (now - lastFrameTime_ < float(kMinimumFrameSpacing))
        return true; // too soon: the back buffer keeps the previous frame
    lastFrameTime_ = now;
    const int alpha = alphaForFade(fade_);
    // Counts drawn frames, not time: paints refused above as too soon do not move the fade on.
    fade_ += kFadeStep;
    drawFrame(dc, alpha);
    if (fade_ >= kEnd)
        finish();
    return true;
}

void IntroScreen::drawFrame(Canvas& dc, int alpha) {
    const int width = app().clientWidth();
    const int height = app().clientHeight();
    const bool animation = app().settings().animation();
    // The first faded frame is black: the window shows before the picture is decoded.
    if (picture_.isEmpty() && (alpha > 0 || !animation))
        picture_ = Resources::picture("JPEG", kPictureNumber).toCanvas();
    if (animation) {
        app().addTimer(kTimerId, kTimerInterval, &controller());
        // Black goes under each blend, or the picture would be mixed with the frame drawn before
        // it.
        dc.selectBrush(kBlack);
        dc.selectPen(kBlack);
        dc.rectangle(0, 0, width, height);
        alphaBlend(dc, 0, 0, width, height, picture_, 0, 0, std::uint8_t(alpha));
    } else {
        bitBlt(dc, 0, 0, width, height, picture_, 0, 0, RasterOp::SrcCopy);
    }
}

bool IntroScreen::onMouseUp(unsigned, unsigned, unsigned) {
    finish();
    return true;
}

bool IntroScreen::onKeyDown(unsigned key, unsigned) {
    if (key != VirtualKey::Return && key != VirtualKey::Space && key != VirtualKey::Escape)
        return false;
    finish();
    return true;
}

void IntroScreen::finish() {
    setActive(false);
    controller().next(ScreenId::Intro);
}
