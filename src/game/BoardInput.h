#pragma once
// Press, drag, release and the board's keys, turned into a move value. It
// keeps only what the player is doing: the pressed (or taken) tile, the cell
// dragged to, the move they choose on the rules' board, and the keyboard's
// cursor. Dimming, drawing and playing the move are the game screen's.
#include "play/BoardCursor.h"
#include "play/Level.h"
#include "play/Move.h"
#include "puzzle/BoardTypes.h"

#include <optional>

class BoardInput {
  public:
    // The board's keys: arrows and Home, Page Up, End, Page Down choose a
    // direction (None for any other key); Return and Space take and make.
    static Direction directionOfKey(unsigned key);
    static bool isArrow(Direction d);
    static bool isConfirmKey(unsigned key);

    // Nothing pressed, taken or chosen, and no cursor: a new level.
    void clear();

    // A press on a cell: true when it holds a tile, which is then pressed and
    // shows its arrows. A drag that outlasts a refused press chooses nothing.
    bool press(const Puzzle& board, CellPos cell);
    // The press lets go of whatever it chose before, even where play is refused.
    void forgetPress();
    // A drag over a cell: only a press on a tile, dragged to a tile, chooses a line.
    void dragTo(const Puzzle& board, CellPos cell);
    // The drag is over: no line stays chosen by it and the arrows go.
    void endDrag();

    // The move the pressed or taken tile and the drag choose now, if play is accepted.
    void choose(const Level& level, bool playAccepted);
    const std::optional<Move>& chosenMove() const { return chosen_; }
    // The chosen move, once: the release or the key that makes it.
    std::optional<Move> takeChosenMove();

    // What a board key did, as the press, drag or release it stands for.
    enum class KeyAction {
        Ignored,    // not a board key here
        Shown,      // the cursor moved, or nothing changed but the cursor shows
        TileTaken,  // as a press on the cursor's tile
        LineChosen, // as a drag along the key's direction
        Move,       // as the release over a chosen line: play the move
        PutBack,    // as a release with no line chosen
    };
    struct KeyOutcome {
        KeyOutcome(KeyAction a, std::optional<Move> m = std::nullopt) : action(a), move(m) {}
        KeyAction action;
        std::optional<Move> move;
    };
    // A board key (an arrow, Home, Page Up, End, Page Down, Return or Space),
    // played on a level that accepts play.
    KeyOutcome key(const Level& level, unsigned key);

    // The board's keys: the cursor is placed the first time one is used.
    void showCursor(const Puzzle& board);
    void moveCursor(const Puzzle& board, Direction d);
    // As a press on the cursor's tile; false on a cell without one.
    bool takeTile(const Puzzle& board);
    // As a drag to the next tile along d from the taken tile; false when there is none.
    bool chooseLine(const Level& level, Direction d);
    // The taken tile, if any, goes back; the cursor stays shown.
    void putTileBack();
    // Whatever was taken with a key is dropped, and the cursor hidden.
    void dropKeySelection();

    bool isTileTaken() const { return taken_; }
    bool isCursorShown() const { return cursorShown_; }
    void setCursorShown(bool shown) { cursorShown_ = shown; }
    CellPos cursorCell() const { return cursor_.cell(); }
    // The tile whose lines the arrows show, if any, and where those lines go.
    std::optional<CellPos> arrowCell() const { return arrowCell_; }
    const NeighbourFlags& arrowFlags() const { return arrowFlags_; }

  private:
    KeyOutcome releaseTakenTile();
    void pressOn(const Puzzle& board, CellPos cell);

    CellPos pressCell_;
    CellPos dragCell_;
    bool dragValid_ = false;
    std::optional<CellPos> arrowCell_;
    NeighbourFlags arrowFlags_{};
    std::optional<Move> chosen_;
    BoardCursor cursor_;
    bool cursorShown_ = false;
    bool taken_ = false; // a tile taken with Space or Return
};
