#pragma once
// A small fixed-seed generator for the painted pictures: the same seed gives
// the same numbers on every platform and compiler, so the art never drifts.
#include <cstdint>

class BoardRandom {
  public:
    explicit BoardRandom(std::uint32_t seed);
    std::uint32_t next();
    // Uniform in [low, high).
    double uniform(double low, double high);
    // Uniform integer in [low, high].
    int between(int low, int high);
    bool chance(double probability);

  private:
    std::uint64_t state;
};
