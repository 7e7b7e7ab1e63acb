#pragma once
// Help towards the solved board as the screen shows it: the hint's line lit
// on the dimmed board for two seconds, and the solution played a move each
// quarter second until a click or any key stops it. The session decides what
// to show; this keeps the light and the timers.
#include "puzzle/BoardTypes.h"

#include <functional>
#include <memory>
#include <span>

class AppFrame;
class BoardStage;
class EventListener;
class GameReadouts;
class GameScreenHooks;
class GameSession;
class Puzzle;
class QObject;

class BoardHelp {
  public:
    static constexpr int kHintTimer = 5004;     // the lit hint goes out
    static constexpr int kSolutionTimer = 5005; // the next move of the solution

    BoardHelp(AppFrame& frame, EventListener& timers, GameSession& session, BoardStage& stage,
              GameReadouts& readouts, GameScreenHooks& screen);
    ~BoardHelp();
    BoardHelp(const BoardHelp&) = delete;
    BoardHelp& operator=(const BoardHelp&) = delete;

    // Any key on the window stops the solution; `stopped` runs after.
    void stopSolutionOnKeys(QObject& window, std::function<void()> stopped);

    // The session lit a hint's line on this board; an empty line lights nothing.
    void showHint(const Puzzle& board, std::span<const CellPos> line);
    void hideHint();
    // A press puts out a lit hint, quietly.
    void putOutHintOnPress();
    // The position changed under the hint: it goes out with its timer.
    void forgetHint();

    // Plays the solution's first move, once the session has begun one.
    void beginSolution();
    void stopSolution();
    // A move has landed: the hint is out, and the solution's next move waits
    // its quarter second, or ends on the solved board.
    void moveLanded(bool solved);

    // Nothing of the previous level may keep ticking into the next.
    void stopTimers();
    // The hint's and solution's timers; false for any other.
    bool onTimer(int timerId);

  private:
    void playNextSolutionMove();

    AppFrame& frame_;
    EventListener& timers_;
    GameSession& session_;
    BoardStage& stage_;
    GameReadouts& readouts_;
    GameScreenHooks& screen_;
    std::unique_ptr<QObject> keyStop_;
};
