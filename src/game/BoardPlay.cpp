/*
 * Ties together what the player has chosen (input_), what the board shows (stage_) and the frame's
 * two timers. A press or a taken tile starts the press timer, whose ticks come back through
 * pressTick until the fade rests. A move handed out by release or key does not fly by itself: the
 * caller passes its line to fly, feeds flightTick and then calls land.
 */
#include "game/BoardPlay.h"

#include "app/AppFrame.h"
#include "play/Level.h"

BoardPlay::BoardPlay(AppFrame& frame, EventListener& timers) : frame_(frame), timers_(timers) {}

BoardPlay::~BoardPlay() {
    frame_.removeTimer(kPressTimer);
    frame_.removeTimer(kMoveTimer);
}

void BoardPlay::reset() {
    frame_.removeTimer(kPressTimer);
    frame_.removeTimer(kMoveTimer);
    stage_.stopAll();
    input_.clear();
}

void BoardPlay::invalidateAll() {
    frame_.invalidate();
}

void BoardPlay::dim(bool dim, bool animated) {
    // The timer is added only when the stage reports a fade to run; pressTick or brightenAtOnce
    // takes it off again.
    if (stage_.dim(dim, animated))
        frame_.addTimer(kPressTimer, 25, &timers_);
}

void BoardPlay::letGo() {
    input_.dropKeySelection();
    input_.forgetPress();
}

void BoardPlay::press(const Level& level, unsigned x, unsigned y, bool animated) {
    dim(input_.press(level.board(), stage_.cellAt(level.board(), x, y)), animated);
}

void BoardPlay::dragTo(const Level& level, unsigned x, unsigned y) {
    input_.dragTo(level.board(), stage_.cellAt(level.board(), x, y));
    // A running fade picks up the new line on its next tick. At rest no tick is coming, so one is
    // made by hand or the line would not light.
    if (!stage_.isPressFading())
        pressTick(level, true);
}

// The board dims under a press and brightens after; the chosen line stays lit.
void BoardPlay::pressTick(const Level& level, bool playAccepted) {
    input_.choose(level, playAccepted);
    if (stage_.pressStep(level, input_.chosenMove()))
        frame_.removeTimer(kPressTimer);
    invalidateAll();
}

std::optional<Move> BoardPlay::release(bool animated) {
    std::optional<Move> move = input_.takeChosenMove();
    // With a move in hand the board stays dimmed, and land brightens it after the flight.
    if (!move)
        dim(false, animated);
    return move;
}

BoardInput::KeyOutcome BoardPlay::key(const Level& level, unsigned key, bool animated) {
    const BoardInput::KeyOutcome outcome = input_.key(level, key);
    switch (outcome.action) {
    case BoardInput::KeyAction::TileTaken:
        // As a press on the cursor's tile: the board dims and the arrows show.
        dim(true, animated);
        break;
    case BoardInput::KeyAction::LineChosen:
        if (!stage_.isPressFading())
            pressTick(level, true);
        break;
    case BoardInput::KeyAction::PutBack:
        dim(false, animated);
        invalidateAll();
        break;
    default:
        break;
    }
    return outcome;
}

void BoardPlay::putTileBack(bool animated) {
    input_.putTileBack();
    dim(false, animated);
    invalidateAll();
}

void BoardPlay::putTileBackAtOnce() {
    // With no tile taken, whatever is lit or fading is left as it is.
    if (!input_.isTileTaken())
        return;
    input_.putTileBack();
    brightenAtOnce();
    invalidateAll();
}

void BoardPlay::fly(const Puzzle& board, std::span<const CellPos> line, int steps, bool animated) {
    stage_.fly(board, line, steps, animated);
    frame_.addTimer(kMoveTimer, 20, &timers_);
}

bool BoardPlay::flightTick(int steps) {
    // Arrival only returns false here: the flight timer runs on until land or reset removes it.
    if (!stage_.flightStep(steps))
        return false;
    invalidateAll();
    return true;
}

bool BoardPlay::land() {
    if (!stage_.isFlying())
        return false;
    frame_.removeTimer(kMoveTimer);
    stage_.land();
    brightenAtOnce();
    return true;
}

void BoardPlay::brightenAtOnce() {
    if (stage_.brightenAtOnce())
        frame_.removeTimer(kPressTimer);
}

void BoardPlay::drawOver(Canvas& dc, const Puzzle* board, bool playAccepted) {
    if (board && playAccepted)
        stage_.drawCursor(dc, *board, input_);
    stage_.drawFeedback(dc, board, input_);
}
