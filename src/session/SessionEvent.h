#pragma once
// What happened in the session, as it happens: the screen shows it.
#include "play/Move.h"
#include "puzzle/BoardTypes.h"

#include <span>

struct SessionEvent {
    enum class Kind {
        LevelStarted, // the level is made; its set-up begins
        MoveMade,     // the rules have made the move: move, line, and the figures before it
        Solved,       // the move just made solved the level; recorded, noted and kept
        HintLit,      // line: the hint's line, empty when none is known
        Restarted,    // back at the scrambled start
        Left,         // the player left the game
    };
    Kind kind;
    Move move{};
    std::span<const CellPos> line{};
    int movesBefore = 0;
    int percentBefore = 0;
};
