#pragma once
// How to play, in one picture; any mouse-button release, Return or Space goes
// on to the game. The picture is decoded while the screen is shown, and only then.
#include "app/Screen.h"
#include "platform/Picture.h"

class HelpScreen : public Screen {
  public:
    HelpScreen(ScreenController& controller, GameApp& app);

    bool onPaint(Canvas& dc, const Rect* updateRect) override;
    bool onMouseUp(unsigned keys, unsigned x, unsigned y) override;
    bool onKeyDown(unsigned key, unsigned keys) override;
    // Closing the window here asks the game behind, if any, as its own screen would.
    bool onClose() override;
    bool activate() override;
    bool deactivate() override;

  private:
    Picture picture_;
};
