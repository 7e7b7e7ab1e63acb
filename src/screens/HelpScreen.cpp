/*
 * Loads a picture in activate, draws it at the top left corner while active, and tells the
 * controller to move on after a mouse-button release or a chosen key; deactivate drops the
 * picture, so the next activation loads it again.
 */
#include "screens/HelpScreen.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "platform/Resources.h"

namespace {
constexpr int kPictureNumber = 299;
}

HelpScreen::HelpScreen(ScreenController& controller, GameApp& app)
    : Screen(ScreenId::Help, controller, app) {}

bool HelpScreen::activate() {
    if (picture_.isEmpty())
        picture_ = Resources::picture("JPEG", kPictureNumber);
    setActive(true);
    const Rect whole{0, 0, app().clientWidth(), app().clientHeight()};
    app().invalidate(&whole);
    return true;
}

bool HelpScreen::deactivate() {
    setActive(false);
    picture_ = Picture();
    return true;
}

bool HelpScreen::onPaint(Canvas& dc, const Rect*) {
    if (isActive())
        picture_.drawAt(dc, 0, 0);
    return true;
}

bool HelpScreen::onMouseUp(unsigned, unsigned, unsigned) {
    controller().next(ScreenId::Help);
    return true;
}

bool HelpScreen::onKeyDown(unsigned key, unsigned) {
    if (key != VirtualKey::Return && key != VirtualKey::Space)
        return false;
    controller().next(ScreenId::Help);
    return true;
}

bool HelpScreen::onClose() {
    // The game screen may not exist; there is then nobody to ask and the answer is true.
    Screen* game = controller().screen(ScreenId::Game);
    return game ? game->onClose() : true;
}
