/*
 * Lights and puts out the hint and plays the solution move by move, keeping one timer for each.
 * The solution runs as a loop: playNextSolutionMove asks the session for a step, moveLanded arms
 * kSolutionTimer once the move has landed, and onTimer calls playNextSolutionMove again.
 * stopSolution breaks that loop by ending the session's solution and removing the timer.
 */
#include "game/BoardHelp.h"

#include "app/AppFrame.h"
#include "game/BoardStage.h"
#include "game/GameReadouts.h"
#include "game/GameScreenHooks.h"
#include "game/SolutionKeyStop.h"
#include "session/GameSession.h"

namespace {
constexpr int kHintMilliseconds = 2000;
constexpr int kSolutionStepMilliseconds = 250;
} // namespace

BoardHelp::BoardHelp(AppFrame& frame, EventListener& timers, GameSession& session,
                     BoardStage& stage, GameReadouts& readouts, GameScreenHooks& screen)
    : frame_(frame), timers_(timers), session_(session), stage_(stage), readouts_(readouts),
      screen_(screen) {}

BoardHelp::~BoardHelp() {
    stopTimers();
}

// The keys come through the window's filter: a shortcut would need the
// window to be active, which without a window manager it is not once a
// dialog has closed.
void BoardHelp::stopSolutionOnKeys(QObject& window, std::function<void()> stopped) {
    keyStop_ = std::make_unique<SolutionKeyStop>([this] { return session_.isSolving(); },
                                                 [this, stopped = std::move(stopped)] {
                                                     // Runs before the callback, so `stopped` finds the
                                                     // solution ended and its timer gone.
                                                     stopSolution();
                                                     stopped();
                                                 });
    window.installEventFilter(keyStop_.get());
}

void BoardHelp::showHint(const Puzzle& board, std::span<const CellPos> line) {
    // An empty line still updates the readouts and the play state, but arms no timer.
    readouts_.setHint(board, line);
    screen_.syncPlayState();
    if (line.empty())
        return;
    stage_.lightHint(line);
    frame_.addTimer(kHintTimer, kHintMilliseconds, &timers_);
    screen_.invalidateAll();
}

void BoardHelp::hideHint() {
    frame_.removeTimer(kHintTimer);
    readouts_.clearHint();
    // With no hint lit there is nothing to brighten or repaint.
    if (!session_.putOutHint())
        return;
    screen_.tellReaders();
    if (session_.level())
        stage_.brightenUnlessPressed();
    screen_.invalidateAll();
}

void BoardHelp::putOutHintOnPress() {
    if (session_.putOutHint())
        frame_.removeTimer(kHintTimer);
}

void BoardHelp::forgetHint() {
    frame_.removeTimer(kHintTimer);
    readouts_.clearHint();
}

void BoardHelp::beginSolution() {
    if (session_.isSolving())
        playNextSolutionMove();
}

void BoardHelp::playNextSolutionMove() {
    const bool playAccepted = screen_.acceptsPlay();
    // The hint goes out before the step, and just when play is accepted; the session gets the step
    // call either way and is told which.
    if (playAccepted && session_.isSolving())
        hideHint();
    session_.stepSolution(playAccepted);
}

void BoardHelp::stopSolution() {
    session_.stopSolution();
    frame_.removeTimer(kSolutionTimer);
}

void BoardHelp::moveLanded(bool solved) {
    session_.putOutHint();
    frame_.removeTimer(kHintTimer);
    if (!session_.isSolving())
        return;
    if (solved)
        session_.stopSolution();
    else
        frame_.addTimer(kSolutionTimer, kSolutionStepMilliseconds, &timers_);
}

void BoardHelp::stopTimers() {
    frame_.removeTimer(kHintTimer);
    frame_.removeTimer(kSolutionTimer);
}

bool BoardHelp::onTimer(int timerId) {
    if (timerId == kHintTimer) {
        hideHint();
        return true;
    }
    if (timerId == kSolutionTimer) {
        // Removed before the move is played: moveLanded may add the timer again during that call,
        // and a later removal would take the new one away.
        frame_.removeTimer(kSolutionTimer);
        playNextSolutionMove();
        return true;
    }
    return false;
}
