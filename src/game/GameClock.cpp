/*
 * Runs a one-second frame timer while the level is in play and held_ is not set, asking the frame
 * itself whether the timer is bound, so that follow() can be called again without adding it twice.
 */
#include "game/GameClock.h"

#include "app/AppFrame.h"
#include "game/GameScreenHooks.h"

GameClock::GameClock(AppFrame& frame, EventListener& timers) : frame_(frame), timers_(timers) {}

GameClock::~GameClock() {
    frame_.removeTimer(kClockTimer);
}

void GameClock::follow(bool levelInPlay) {
    const bool run = levelInPlay && !held_;
    if (run && !isRunning())
        frame_.addTimer(kClockTimer, 1000, &timers_);
    else if (!run && isRunning())
        frame_.removeTimer(kClockTimer);
}

bool GameClock::isRunning() const {
    return frame_.isTimerBound(kClockTimer);
}

GameClock::Hold::Hold(GameClock& clock, GameScreenHooks& screen) : clock_(clock), screen_(screen) {
    clock_.held_ = true;
    clock_.follow(false);
}

GameClock::Hold::~Hold() {
    // The flag must go first: follow() does not start the timer while held_ is set.
    clock_.held_ = false;
    screen_.syncPlayState();
}
