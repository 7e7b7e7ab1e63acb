/*
 * Turns a seed and integer lattice points into repeatable pseudo-random numbers and builds the
 * smooth, fractal, ridged and cellular noise from them. All of it rests on hash, and no call
 * changes the object, so the order of calls does not matter.
 */
#include "art/BoardNoise.h"

#include <cmath>

namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope and curvature at both ends, so no creases
// show along lattice lines.
double smooth(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

// The odd multiplier is reversible modulo 2^32, so different seeds stay different.
BoardNoise::BoardNoise(std::uint32_t seed) : seed(seed * 0x27D4EB2Du + 0x165667B1u) {}

std::uint32_t BoardNoise::mix(std::uint32_t x, std::uint32_t y) const {
    std::uint32_t h = seed ^ (x * 0x85EBCA6Bu) ^ (y * 0xC2B2AE35u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double BoardNoise::hash(int x, int y) const {
    // Dividing by 2^32 keeps the result below 1; negative coordinates simply wrap when converted.
    return mix(std::uint32_t(x), std::uint32_t(y)) / 4294967296.0;
}

double BoardNoise::value(double x, double y) const {
    // floor, unlike a cast, rounds down for negatives too: -0.3 belongs to cell -1 at position
    // 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lerp(hash(ix, iy), hash(ix + 1, iy), tx);
    const double bottom = lerp(hash(ix, iy + 1), hash(ix + 1, iy + 1), tx);
    return lerp(top, bottom, ty);
}

double BoardNoise::fbm(double x, double y, int octaves) const {
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        // A per-octave shift keeps the lattices of the octaves from lining up.
        sum += amplitude * value(x + i * 17.31, y - i * 9.77);
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed weights, 1.875 for four octaves, keeps the range at [0, 1]; with no
    // octaves the result is 0.
    return weight > 0 ? sum / weight : 0;
}

double BoardNoise::ridged(double x, double y, int octaves) const {
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        // Peaks at 1 where the value is 0.5 and falls to 0 at either extreme. Squaring sharpens
        // the crease: 0.25 gives 0.5, then 0.25.
        const double n = 1.0 - std::fabs(value(x + i * 31.7, y + i * 5.3) * 2.0 - 1.0);
        sum += amplitude * n * n;
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2.07;
        y *= 2.07;
    }
    return weight > 0 ? sum / weight : 0;
}

BoardNoise::Cell BoardNoise::cells(double x, double y) const {
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    Cell result{1e9, 1e9, 0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx;
            const int cy = iy + dy;
            // The two jitters hash different inputs, so a point's x and y offsets are not tied
            // together.
            const double px = cx + hash(cx, cy * 7 + 3);
            const double py = cy + hash(cx * 5 + 11, cy);
            const double ox = x - px;
            const double oy = y - py;
            const double d = std::sqrt(ox * ox + oy * oy);
            if (d < result.nearest) {
                // The former nearest becomes second, which keeps nearest <= second throughout.
                result.second = result.nearest;
                result.nearest = d;
                result.id = hash(cx + 101, cy - 57);
                result.offsetX = ox;
                result.offsetY = oy;
            } else if (d < result.second) {
                result.second = d;
            }
        }
    }
    return result;
}
