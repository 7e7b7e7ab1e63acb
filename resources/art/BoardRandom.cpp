/*
 * Steps a 64-bit state by a constant on each draw and scrambles a copy into 32 bits; the ranged
 * helpers all go through next().
 */
#include "art/BoardRandom.h"

BoardRandom::BoardRandom(std::uint32_t seed) : state(0x9E3779B97F4A7C15ull ^ seed) {}

// splitmix64: tiny, well mixed and fully defined by its few lines.
std::uint32_t BoardRandom::next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

double BoardRandom::uniform(double low, double high) {
    return low + (high - low) * (next() / 4294967296.0);
}

int BoardRandom::between(int low, int high) {
    // An empty or reversed range returns low without drawing, so the sequence does not advance.
    if (high <= low)
        return low;
    const std::uint32_t span = std::uint32_t(high - low) + 1u;
    return low + int(next() % span);
}

bool BoardRandom::chance(double probability) {
    return uniform(0.0, 1.0) < probability;
}
