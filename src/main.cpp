// zelvo: the entry point. The command line is read before Qt starts, so
// --help and --version need no display. Then the game object first (it loads the settings, which
// may warn before the window shows), then the screen controller, then the
// event loop; afterwards the controller goes before the game object.
#include "app/CommandLine.h"
#include "app/DesktopSession.h"
#include "app/GameApp.h"
#include "app/MessageLoop.h"
#include "app/ScreenController.h"
#include "dialogs/KeptGameOffer.h"
#include "game/PuzzleView.h"
#include "session/RunSettings.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreen.h"
#include "screens/MenuScreen.h"
#include "store/GameSetup.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace {
// gameAfterOffer: the command line's game starts once an interrupted game has been asked about.
std::unique_ptr<Screen> makeScreen(ScreenId id, ScreenController& controller, GameApp& app,
                                   bool gameAfterOffer) {
    switch (id) {
    case ScreenId::Intro:
        return std::make_unique<IntroScreen>(controller, app);
    case ScreenId::Menu: {
        auto menu = std::make_unique<MenuScreen>(controller, app);
        if (gameAfterOffer)
            menu->startGameAfterOffer();
        return menu;
    }
    case ScreenId::Help:
        return std::make_unique<HelpScreen>(controller, app);
    case ScreenId::Game:
        return std::make_unique<PuzzleView>(controller, app);
    default:
        return nullptr;
    }
}
} // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine(argc, argv);
    if (commandLine.action() != CommandLine::Action::Play) {
        const bool bad = commandLine.action() == CommandLine::Action::Error;
        std::fputs(commandLine.text().c_str(), bad ? stderr : stdout);
        return commandLine.exitCode();
    }
    DesktopSession::choosePlatform();
    if (!MessageLoop::displayAvailable()) {
        std::fputs("zelvo: cannot open the game window: no display\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    if (!commandLine.pictureFile().empty())
        GameSetup::instance().setPictureFile(
            QFileInfo(QFile::decodeName(commandLine.pictureFile().c_str())).absoluteFilePath());
    DesktopSession::describeApplication();
    auto game = std::make_unique<GameApp>();
    game->watchForEnding();
    // An interrupted game is asked about before the game the command line chose
    // takes its place: the usual start, then the coded game on No.
    bool gameAfterOffer = false;
    if (const auto& code = commandLine.gameCode()) {
        RunSettings::chooseCode(GameSetup::instance(), *code);
        gameAfterOffer = KeptGameOffer::waiting(*game);
    }
    auto controller = std::make_unique<ScreenController>(
        [gameAfterOffer](ScreenId id, ScreenController& controller, GameApp& app) {
            return makeScreen(id, controller, app, gameAfterOffer);
        });
    if (commandLine.gameCode() && !gameAfterOffer)
        controller->startWithGame();
    MessageLoop loop;
    loop.run(*game, *controller);
    const int exitCode = loop.exitCode();
    controller.reset();
    game.reset();
    return exitCode;
}
