#pragma once
// The board in play on the game screen: a press dims it and lights the line a
// drag chooses, the board's keys do as a press, drag and release, and a move
// the session made flies to its place. It keeps the press and flight timers
// and hands the moves the player makes back; the screen says when play is
// accepted and passes the moves on to the session.
#include "game/BoardInput.h"
#include "game/BoardStage.h"

#include <optional>
#include <span>

class AppFrame;
class Canvas;
class EventListener;
class Level;
class Puzzle;

class BoardPlay {
  public:
    static constexpr int kPressTimer = 5001;
    static constexpr int kMoveTimer = 5002;

    // Timers tick into the listener, which hands them to pressTick and flightTick.
    BoardPlay(AppFrame& frame, EventListener& timers);
    ~BoardPlay();
    BoardPlay(const BoardPlay&) = delete;
    BoardPlay& operator=(const BoardPlay&) = delete;

    const BoardStage& stage() const { return stage_; }
    BoardStage& stage() { return stage_; }
    const BoardInput& input() const { return input_; }

    // Nothing pressed, taken, dimmed, lit or flying: a new level, or none.
    void reset();

    // The mouse. A press anywhere lets go of what was pressed or taken before;
    // only a press on a level in play presses a tile.
    void letGo();
    void press(const Level& level, unsigned x, unsigned y, bool animated);
    void dragTo(const Level& level, unsigned x, unsigned y);
    void endDrag() { input_.endDrag(); }
    // The release: the chosen move, once; with none the board brightens.
    std::optional<Move> release(bool animated);
    // A tick of the press dim.
    void pressTick(const Level& level, bool playAccepted);

    // A board key on a level that accepts play; a move it makes is returned.
    BoardInput::KeyOutcome key(const Level& level, unsigned key, bool animated);
    bool isTileTaken() const { return input_.isTileTaken(); }
    // The taken tile goes back and the board brightens.
    void putTileBack(bool animated);
    // As putTileBack, without the fade: what a command shows next (a hint's
    // lit line, an undone move) must not be brightened over by it.
    void putTileBackAtOnce();

    // A move the rules made, flown to its place.
    void fly(const Puzzle& board, std::span<const CellPos> line, int steps, bool animated);
    bool isFlying() const { return stage_.isFlying(); }
    // A tick of the flight; false once the tiles have arrived.
    bool flightTick(int steps);
    // Sets the move in flight down at once, the board bright; false when none flew.
    bool land();
    // The board bright at once, a press dim stopped.
    void brightenAtOnce();

    // What lies over the tiles: the keyboard's cursor (where the level
    // accepts play), the pressed tile's arrows and the flight.
    void drawOver(Canvas& dc, const Puzzle* board, bool playAccepted);

  private:
    void dim(bool dim, bool animated);
    void invalidateAll();

    AppFrame& frame_;
    EventListener& timers_;
    BoardStage stage_;
    BoardInput input_;
};
