#pragma once
// The game's one pseudo-random generator, never seeded, so that the scrambles
// repeat at every run and on every platform (minstd_rand's sequence is fixed
// by the C++ standard).
#include <cstdint>
#include <random>

class GameRandom {
public:
    GameRandom() = default;
    // A generator that goes on from a state another one had: the same numbers follow.
    explicit GameRandom(std::uint32_t state) : engine_(state), state_(validState(state)) {}

    // The process-wide generator.
    static GameRandom& shared();
    // A non-negative number, like rand().
    int next() {
        state_ = std::uint32_t(engine_());
        return int(state_);
    }
    // Back to the state of program start; for tests only.
    void restart() { *this = GameRandom(); }

    // Where the sequence stands: a generator made from it draws what this one draws next.
    std::uint32_t state() const { return state_; }
    // The state a seed gives, as minstd_rand takes it (1 .. modulus - 1).
    static std::uint32_t validState(std::uint32_t seed) {
        const std::uint32_t s = seed % std::uint32_t(std::minstd_rand::modulus);
        return s == 0 ? 1 : s;
    }

private:
    std::minstd_rand engine_;
    std::uint32_t state_ = std::uint32_t(std::minstd_rand::default_seed);
};
