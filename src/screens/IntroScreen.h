#pragma once
// The opening picture: fades in from black over 300 drawn frames (or stands at
// full strength with animation off), then hands over to the main menu. A
// mouse-button release, Return, Space or Escape skips it. The picture is held
// only while the intro is shown.
#include "app/Screen.h"
#include "platform/Canvas.h"
#include "core/Geometry.h"

#include <memory>

class MillisecondClock;

class IntroScreen : public Screen {
  public:
    static constexpr int kTimerId = 6000;
    static constexpr int kTimerInterval = 10;
    static constexpr long long kMinimumFrameSpacing = 10;

    // clock: null for the real monotonic clock.
    IntroScreen(ScreenController& controller, GameApp& app,
                const MillisecondClock* clock = nullptr);
    ~IntroScreen() override;

    bool onPaint(Canvas& dc, const Rect* updateRect) override;
    bool onMouseUp(unsigned keys, unsigned x, unsigned y) override;
    bool onKeyDown(unsigned key, unsigned keys) override;
    bool onTimer(int timerId, std::intptr_t param) override;
    bool activate() override;
    bool deactivate() override;
    bool draw(Canvas& dc) override;

    // The blend of frame k, counted from 0: 0, 1, 2, 3, 5, ... 255 from frame 200.
    static int alphaForFade(float fade);
    // The fade counter is shared by every intro and never reset during a run;
    // tests put it back to the start.
    static float fade() { return fade_; }
    static void restartFade();

  private:
    void drawFrame(Canvas& dc, int alpha);
    void finish();

    std::unique_ptr<MillisecondClock> ownClock_;
    const MillisecondClock* clock_;
    long long clockOrigin_;
    Canvas picture_;
    float lastFrameTime_ = 0;

    static float fade_;
    static bool repaintRectSet_;
    static Rect repaintRect_;
};
