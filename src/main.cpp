// zelvo: the entry point. The game object first (it loads the settings, which
// may warn before any window exists), then the screen controller, then the
// event loop; afterwards the controller goes before the game object.
#include "app/GameApp.h"
#include "app/MessageLoop.h"
#include "app/ScreenController.h"

#include <QApplication>
#include <cstdio>
#include <memory>

// Each screen is wired in as soon as its header is part of the tree.
#if __has_include("screens/IntroScreen.h")
#include "screens/IntroScreen.h"
#define ZELVO_HAS_INTRO 1
#endif
#if __has_include("screens/MenuScreen.h")
#include "screens/MenuScreen.h"
#define ZELVO_HAS_MENU 1
#endif
#if __has_include("screens/HelpScreen.h")
#include "screens/HelpScreen.h"
#define ZELVO_HAS_HELP 1
#endif
#if __has_include("game/PuzzleView.h")
#include "game/PuzzleView.h"
#define ZELVO_HAS_GAME 1
#endif

namespace {
std::unique_ptr<Screen> makeScreen([[maybe_unused]] ScreenId id,
                                   [[maybe_unused]] ScreenController& controller,
                                   [[maybe_unused]] GameApp& app) {
    switch (id) {
#ifdef ZELVO_HAS_INTRO
    case ScreenId::Intro:
        return std::make_unique<IntroScreen>(controller, app);
#endif
#ifdef ZELVO_HAS_MENU
    case ScreenId::Menu:
        return std::make_unique<MenuScreen>(controller, app);
#endif
#ifdef ZELVO_HAS_HELP
    case ScreenId::Help:
        return std::make_unique<HelpScreen>(controller, app);
#endif
#ifdef ZELVO_HAS_GAME
    case ScreenId::Game:
        return std::make_unique<PuzzleView>(controller, app);
#endif
    default:
        return nullptr;
    }
}
} // namespace

int main(int argc, char** argv) {
    if (!MessageLoop::displayAvailable()) {
        std::fputs("zelvo: cannot open the game window: no display\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    auto game = std::make_unique<GameApp>();
    auto controller = std::make_unique<ScreenController>(makeScreen);
    MessageLoop loop;
    loop.run(*game, *controller);
    const int exitCode = loop.exitCode();
    controller.reset();
    game.reset();
    return exitCode;
}
