#include "game/ToolbarCommands.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "game/BoardHelp.h"
#include "game/BoardPlay.h"
#include "game/GameClock.h"
#include "game/GameMessages.h"
#include "game/GameScreenHooks.h"
#include "game/GameSounds.h"
#include "game/Shortcuts.h"
#include "game/Toolbar.h"

#include <optional>

namespace {
// The toolbar's commands the session decides; an undo or redo travels the
// same road as a move: a reversal undoes itself.
std::optional<GameSession::Command> sessionCommandOf(int commandId) {
    switch (commandId) {
    case Toolbar::kUndoCommand:
        return GameSession::Command::Undo;
    case Toolbar::kRedoCommand:
        return GameSession::Command::Redo;
    case Toolbar::kHintCommand:
        return GameSession::Command::Hint;
    case Toolbar::kRestartCommand:
        return GameSession::Command::Restart;
    default:
        return std::nullopt;
    }
}
} // namespace

ToolbarCommands::ToolbarCommands(GameApp& app, ScreenController& controller, GameSession& session,
                                 BoardPlay& board, BoardHelp& help, Toolbar& toolbar,
                                 GameSounds& sounds, GameClock& clock, GameScreenHooks& screen)
    : app_(app), controller_(controller), session_(session), board_(board), help_(help),
      toolbar_(toolbar), sounds_(sounds), clock_(clock), screen_(screen) {}

bool ToolbarCommands::run(int id) {
    if (session_.isPaused())
        return false;
    // The toolbar's commands act on a level in play; a move in flight lands first.
    if (id != Toolbar::kLeaveCommand && id != Toolbar::kMuteCommand && !session_.levelInPlay())
        return false;
    if (id != Toolbar::kMuteCommand) {
        help_.stopSolution();
        board_.putTileBackAtOnce();
    }
    if (const auto command = sessionCommandOf(id)) {
        screen_.finishMove();
        runSessionCommand(*command);
        return true;
    }
    sounds_.play(GameSounds::kClickSound);
    switch (id) {
    case Toolbar::kHelpCommand:
        screen_.finishMove();
        controller_.switchTo(ScreenId::Help);
        break;
    case Toolbar::kOptionsCommand: {
        screen_.finishMove();
        GameClock::Hold hold(clock_, screen_);
        screen_.showOptions();
        break;
    }
    case Toolbar::kMuteCommand:
        sounds_.toggleMuted();
        // A click has turned the button already; a key has not.
        toolbar_.showMuted(sounds_.isMuted());
        break;
    case Toolbar::kPauseCommand:
        screen_.finishMove();
        if (session_.levelInPlay())
            screen_.setPaused(true);
        break;
    case Toolbar::kLeaveCommand:
        if (leave())
            screen_.returnToMenu();
        break;
    case Toolbar::kSolutionCommand:
        screen_.finishMove();
        runSessionCommand(GameSession::Command::Solution);
        help_.beginSolution();
        break;
    default:
        break;
    }
    return true;
}

bool ToolbarCommands::key(unsigned key, unsigned keys) {
    const int commandId = Shortcuts::commandOf(key, keys);
    if (commandId == 0)
        return false;
    // The pause key also ends the pause, as a click on its picture does.
    if (commandId == Toolbar::kPauseCommand && session_.isPaused())
        screen_.setPaused(false);
    else
        run(commandId);
    return true;
}

bool ToolbarCommands::leave() {
    if (session_.inProgress()) {
        help_.stopSolution();
        screen_.finishMove();
    }
    runSessionCommand(GameSession::Command::Leave);
    return session_.hasLeft();
}

// The session's questions are asked while the clock stands; each answer may
// lead to the next question.
void ToolbarCommands::runSessionCommand(GameSession::Command command) {
    std::optional<GameSession::Question> question = session_.command(command);
    if (!question)
        return;
    GameClock::Hold hold(clock_, screen_);
    const GameMessages messages(app_.prompter(), app_.window());
    while (question)
        question = session_.answer(*question, messages.ask(*question));
}
