#pragma once
// A level on the screen from its start until it can be played: the session
// begins the run or starts its next level, the board's art is cut for it and
// it fades in while the session scrambles. A level that cannot be shown is
// told to the player.
#include "platform/Picture.h"

class BoardHelp;
class BoardPlay;
class CompletionNotes;
class EventListener;
class GameApp;
class GameScreenHooks;
class GameMessages;
class GameSession;
class GameSounds;
class Puzzle;
class StatusPanel;
struct GameStart;

class LevelOpener {
  public:
    static constexpr int kFadeTimer = 5000;

    LevelOpener(GameApp& app, EventListener& timers, GameSession& session, BoardPlay& board,
                BoardHelp& help, StatusPanel& status, CompletionNotes& notes, GameSounds& sounds,
                GameScreenHooks& screen);
    ~LevelOpener();
    LevelOpener(const LevelOpener&) = delete;
    LevelOpener& operator=(const LevelOpener&) = delete;

    // The pictures every level is shown with, loaded once.
    void prepare();
    // A run from the menus: a kept game goes on, or the settings start one.
    void begin(const GameStart& start);
    // The run's next level; false when it could not be shown.
    bool startLevel();
    // Nothing of the previous level may keep ticking into the next.
    void clear();
    // The colour marks as the options now say: only pattern levels carry
    // them, and the board is cut again from the repainted pattern.
    void showMarksAsSet();
    // A tick of the fade-in and scramble.
    void fadeInTick();

  private:
    void loadOwnPicture();
    bool showStartedLevel();
    // The status panel's preview of the board as its art is cut now.
    void makePreview(const Puzzle& board);
    GameMessages messages() const;

    GameApp& app_;
    EventListener& timers_;
    GameSession& session_;
    BoardPlay& board_;
    BoardHelp& help_;
    StatusPanel& status_;
    CompletionNotes& notes_;
    GameSounds& sounds_;
    GameScreenHooks& screen_;
    Picture background_;
};
