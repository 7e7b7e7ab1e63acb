#pragma once
// Deterministic procedural noise for the painted pictures: lattice value
// noise, its fractal sum, and cellular (Voronoi) distances for stones and scales.
#include <cstdint>

class BoardNoise {
  public:
    explicit BoardNoise(std::uint32_t seed);

    // Hash of a lattice point, in [0, 1).
    double hash(int x, int y) const;
    // Smooth noise in [0, 1], one feature per unit.
    double value(double x, double y) const;
    // Sum of octaves, each twice as fine and half as strong; in [0, 1].
    double fbm(double x, double y, int octaves) const;
    // Folded octaves: sharp creases, for veins, cracks and rock.
    double ridged(double x, double y, int octaves) const;

    struct Cell {
        double nearest; // distance to the closest feature point
        double second;  // distance to the second closest
        double id;      // hash of the closest cell, in [0, 1)
        double offsetX; // from the closest feature point to the query point
        double offsetY;
    };
    // Cellular noise, one jittered feature point per unit cell.
    Cell cells(double x, double y) const;

  private:
    std::uint32_t mix(std::uint32_t x, std::uint32_t y) const;
    std::uint32_t seed;
};
