#pragma once
// The game's one pseudo-random generator, never seeded, so that the scrambles
// repeat at every run and on every platform (minstd_rand's sequence is fixed
// by the C++ standard).
#include <random>

class GameRandom {
public:
    // The process-wide generator.
    static GameRandom& shared();
    // A non-negative number, like rand().
    int next() { return int(engine_()); }
    // Back to the state of program start; for tests only.
    void restart() { engine_ = std::minstd_rand(); }

private:
    std::minstd_rand engine_;
};
