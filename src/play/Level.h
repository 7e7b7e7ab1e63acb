#pragma once
// The rules of one level, free of the screen: the arrangement of the tiles,
// the scramble that made it, the player's moves with undo and redo, the solved
// test and per cent, the move count and the clock's count. No widget, timer or
// pixel: the game screen calls these and draws what they hold.
#include "play/History.h"
#include "play/LevelTable.h"
#include "play/Move.h"
#include "puzzle/Puzzle.h"

#include "core/GameRandom.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Level {
  public:
    enum class Phase {
        SettingUp,       // being scrambled
        WaitingForStart, // scrambled, the clock not started
        Playing,
        Solved,
    };
    static constexpr int kLineCapacity = 1000;

    // The entry's board with every tile home, before any scramble; null when
    // the entry names no board. A spare level on the same board gives its board
    // back home instead of a new one being cut.
    static std::unique_ptr<Level> create(const LevelEntry& entry,
                                         std::unique_ptr<Level> spare = nullptr);
    // An empty board of a shape (0 triangle, 1 square, 2 hexagon).
    static std::unique_ptr<Puzzle> makeBoard(int shape);

    // Set-up: count random moves, one per scrambleStep, and more while the
    // board is still solved.
    void beginScramble(int count);
    // The same, drawing from a generator of its own that starts at seed: the
    // same seed and count give the same board on any machine.
    void beginScramble(int count, std::uint32_t seed);
    // The generator's state when the scramble began, and the moves asked
    // for; none for a level that was resumed rather than scrambled.
    std::optional<std::uint32_t> scrambleSeed() const { return scrambleSeed_; }
    int scrambleCount() const { return scrambleCount_; }
    // Set-up from a saved position: true when the layout is one of this board.
    // The history and the scramble are kept only when together they lead from
    // home to the position; otherwise both are dropped, and no hint is given.
    bool resume(std::span<const int> layout, int seconds, int moves, const std::string& history,
                const std::string& scramble = {});
    // Whether the saved scramble and history led to the resumed position:
    // what else was saved with them belongs to it too.
    bool savedPathHeld() const { return savedPathHeld_; }
    void scrambleStep();
    void start(); // the player's click on the start picture

    // The move that a press on one cell and a drag to another choose, if any.
    std::optional<Move> moveBetween(CellPos pressed, CellPos dragged) const;
    // The cells of a move's line, in order; their number (0 for no line).
    int lineOf(const Move& move, std::span<CellPos> out) const;
    bool play(const Move& move); // false when play is not accepted or there is no line
    std::optional<Move> undo();
    std::optional<Move> redo();
    bool canUndo() const { return acceptsPlay() && history_.canUndo(); }
    bool canRedo() const { return acceptsPlay() && history_.canRedo(); }

    // A move on the way to a solved board, or none (not in play, or the way
    // is not known). Asking counts as help: the solve sets no record.
    std::optional<Move> hint();
    bool canHint() const { return acceptsPlay() && wayKnown_; }
    bool isAssisted() const { return assisted_; }
    void markAssisted() { assisted_ = true; }
    // Moves that take the board home from here, undoing the scramble and the
    // player's path with any line reversed twice in a row cancelled.
    std::vector<Move> wayHome() const;
    std::string scrambleText() const;

    // Back to the scrambled start: the scramble made again from home, the
    // moves and the history gone; the clock and any help taken stay. Only in
    // play, and only when the scramble that made the board is known.
    bool restart();
    bool canRestart() const { return acceptsPlay() && wayKnown_ && !scramble_.empty(); }

    void setPaused(bool on);
    void tickClock(); // a second of play, counted only while the clock runs

    Phase phase() const { return phase_; }
    bool isPaused() const { return paused_; }
    bool acceptsPlay() const { return phase_ == Phase::Playing && !paused_; }
    bool clockRuns() const { return acceptsPlay(); }
    bool isSolved() const { return phase_ == Phase::Solved; }
    int percentCorrect() const { return percent_; }
    int moveCount() const;
    int seconds() const { return seconds_; }
    int scrambleLeft() const { return scrambleLeft_; }
    const std::vector<Move>& scramble() const { return scramble_; }
    const History& history() const { return history_; }
    const Puzzle& board() const { return *board_; }
    const LevelEntry& entry() const { return entry_; }

    // The home index of the tile in each cell, -1 for none, row 0 first.
    std::vector<int> layout() const;

  private:
    Level(const LevelEntry& entry, std::unique_ptr<Puzzle> board);
    // Whether the entry's board is this level's board: same shape, size and
    // kind of background (a pattern board holds its colours).
    bool hasBoardOf(const LevelEntry& entry) const;
    // The same line named by its first cell, so that equal lines are equal moves.
    // None when the move names no line.
    std::optional<Move> canonical(const Move& move) const;
    // Sets the line's tiles down in reverse order; the move as it is recorded,
    // or none when there is no such line.
    std::optional<Move> reverse(const Move& move);
    // Drops the history and the scramble; the moves counted stay.
    void forgetPath(int counted);
    // Whether making these moves from here would end on a solved board.
    bool leadsHome(const std::vector<Move>& moves);
    void randomMove();
    void judge();

    LevelEntry entry_;
    std::unique_ptr<Puzzle> board_;
    Phase phase_ = Phase::SettingUp;
    bool paused_ = false;
    int scrambleLeft_ = 0;
    int extraScrambles_ = 0;
    std::vector<Move> scramble_;
    History history_;
    int movesBefore_ = 0; // moves of a resumed game that its history does not hold
    int seconds_ = 0;
    int percent_ = 0;
    bool wayKnown_ = true;
    bool savedPathHeld_ = false;
    bool assisted_ = false;
    std::optional<GameRandom> ownRandom_; // a seeded scramble's; else the shared one
    std::optional<std::uint32_t> scrambleSeed_;
    int scrambleCount_ = 0;
};
