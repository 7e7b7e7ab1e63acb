// zelvo: the entry point. The command line is read before Qt starts, so
// --help and --version need no display. Then the game object first (it loads the settings, which
// may warn before the window shows), then the screen controller, then the
// event loop; afterwards the controller goes before the game object.
#include "app/CommandLine.h"
#include "app/DesktopSession.h"
#include "app/GameApp.h"
#include "app/LanguageChoice.h"
#include "app/MessageLoop.h"
#include "app/ScreenController.h"
#include "app/Translations.h"
#include "dialogs/KeptGameOffer.h"
#include "game/PuzzleView.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreen.h"
#include "screens/MenuScreen.h"
#include "store/Settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

namespace {
// What the command line asked for, handed to the screens that make it happen.
struct StartRequest {
    std::optional<GameStart> coded; // a game code's game
    bool afterOffer = false;        // ... once an interrupted game has been asked about
    QString pictureFile;            // a picture to open in PLAY LEVEL
};

// The menu's choice goes to the game screen, which begins it when it shows.
GameStarter starterFor(ScreenController& controller) {
    return [&controller](GameStart start) {
        if (auto* game = static_cast<PuzzleView*>(controller.screen(ScreenId::Game)))
            game->startNext(std::move(start));
    };
}

std::unique_ptr<Screen> makeScreen(ScreenId id, ScreenController& controller, GameApp& app,
                                   const StartRequest& request) {
    switch (id) {
    case ScreenId::Intro:
        return std::make_unique<IntroScreen>(controller, app);
    case ScreenId::Menu: {
        auto menu = std::make_unique<MenuScreen>(controller, app, starterFor(controller));
        if (request.coded && request.afterOffer)
            menu->startGameAfterOffer(*request.coded);
        menu->openPictureOnShow(request.pictureFile);
        return menu;
    }
    case ScreenId::Help:
        return std::make_unique<HelpScreen>(controller, app);
    case ScreenId::Game: {
        auto game = std::make_unique<PuzzleView>(controller, app);
        if (request.coded && !request.afterOffer)
            game->startNext(*request.coded);
        return game;
    }
    default:
        return nullptr;
    }
}
// The language of the settings (or the system's), for the whole run.
QString startLanguage() {
    return LanguageChoice::atStart(Settings::storedLanguage());
}

// Help, the version and a bad command line need no display, but speak the
// player's language: the command line is read again once it is loaded.
int answerWithoutWindow(int argc, char** argv) {
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    const Translations translations(startLanguage());
    const CommandLine commandLine(argc, argv);
    const bool bad = commandLine.action() == CommandLine::Action::Error;
    std::fputs(commandLine.text().c_str(), bad ? stderr : stdout);
    return commandLine.exitCode();
}

int refuseWithoutDisplay(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    const Translations translations(startLanguage());
    const QString text =
        QCoreApplication::translate("main", "zelvo: cannot open the game window: no display");
    std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine(argc, argv);
    if (commandLine.action() != CommandLine::Action::Play)
        return answerWithoutWindow(argc, argv);
    DesktopSession::choosePlatform();
    if (!MessageLoop::displayAvailable())
        return refuseWithoutDisplay(argc, argv);
    QApplication application(argc, argv);
    // Before any window, text or picture is made.
    const Translations translations(startLanguage());
    StartRequest request;
    if (!commandLine.pictureFile().empty())
        request.pictureFile =
            QFileInfo(QFile::decodeName(commandLine.pictureFile().c_str())).absoluteFilePath();
    DesktopSession::describeApplication();
    auto game = std::make_unique<GameApp>();
    game->watchForEnding();
    // An interrupted game is asked about before the game the command line chose
    // takes its place: the usual start, then the coded game on No.
    if (const auto& code = commandLine.gameCode()) {
        request.coded = GameStart::of(code->plan());
        request.afterOffer = KeptGameOffer::waiting(*game);
    }
    auto controller = std::make_unique<ScreenController>(
        [request](ScreenId id, ScreenController& controller, GameApp& app) {
            return makeScreen(id, controller, app, request);
        });
    if (request.coded && !request.afterOffer)
        controller->startWithGame();
    MessageLoop loop;
    loop.run(*game, *controller);
    const int exitCode = loop.exitCode();
    controller.reset();
    game.reset();
    return exitCode;
}
