#pragma once
// Finds the next move towards a solved board. The recorded way home (the
// scramble and the player's moves taken back, last first) always arrives; a
// bounded search looks for anything shorter: every sequence of up to three
// moves (two on boards of more than 24 lines) that reaches a solved
// arrangement, or reaches a position further along the way home.
// Positions are compared by tile ids, so on pattern levels tiles of one
// colour stand in for each other.
#include "play/Move.h"
#include "puzzle/Puzzle.h"

#include <optional>
#include <vector>

class HintSearch {
  public:
    struct Result {
        std::optional<Move> move; // none when the board is solved
        int length = 0;           // moves from here to a solved board
    };
    static constexpr int kMaxDepth = 3;
    static constexpr int kLinesForFullDepth = 24;

    // wayHome: moves that, made in order from the board's arrangement, end solved.
    static Result find(const Puzzle& board, const std::vector<Move>& wayHome);
    // The search depth used for a board with this many lines.
    static int depthFor(int lineCount);
};
