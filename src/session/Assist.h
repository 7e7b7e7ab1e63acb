#pragma once
// Help towards the solved board: the hint's line, and the solution played
// move by move. It asks the rules, which count either as help; the game
// screen keeps the timers, dims the board and animates the moves.
#include "play/Level.h"
#include "play/Move.h"
#include "puzzle/BoardTypes.h"

#include <array>
#include <optional>
#include <span>

class Assist {
  public:
    // The cells of the hint's line, now lit; empty when the rules know no hint.
    std::span<const CellPos> lightHint(Level& level);
    // The hint goes out; true when one was lit.
    bool putOutHint();
    bool isHintLit() const { return hintLit_; }

    // The player agreed: from here the rules play the way home.
    void startSolution(Level& level);
    // The solution's next move, already played on the rules; none ends the solution.
    std::optional<Move> playNextMove(Level& level, bool playAccepted);
    void stopSolution() { solving_ = false; }
    bool isSolving() const { return solving_; }

    // A press that stops the solution only stops it: its release does nothing more.
    void notePress() { pressStopped_ = solving_; }
    bool takeStoppingPress();

    void clear();

  private:
    bool hintLit_ = false;
    bool solving_ = false;
    bool pressStopped_ = false;
    std::array<CellPos, Level::kLineCapacity> line_{};
};
