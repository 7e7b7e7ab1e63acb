#pragma once
// The toolbar's commands on the game screen, clicked or keyed: the session's
// (undo, redo, hint, restart, the solution, leave) with its questions asked
// in message boxes while the clock stands, and the screen's own (help,
// options, mute, pause).
#include "session/GameSession.h"

class BoardHelp;
class BoardPlay;
class GameApp;
class GameClock;
class GameScreenHooks;
class GameSounds;
class ScreenController;
class Toolbar;

class ToolbarCommands {
  public:
    ToolbarCommands(GameApp& app, ScreenController& controller, GameSession& session,
                    BoardPlay& board, BoardHelp& help, Toolbar& toolbar, GameSounds& sounds,
                    GameClock& clock, GameScreenHooks& screen);

    // False when the command does nothing now (a paused level, or no level in play).
    bool run(int commandId);
    // A toolbar's key; false for any other key.
    bool key(unsigned key, unsigned keys);
    // The leave button and the window's close box ask alike; true once left.
    bool leave();

  private:
    void runSessionCommand(GameSession::Command command);

    GameApp& app_;
    ScreenController& controller_;
    GameSession& session_;
    BoardPlay& board_;
    BoardHelp& help_;
    Toolbar& toolbar_;
    GameSounds& sounds_;
    GameClock& clock_;
    GameScreenHooks& screen_;
};
