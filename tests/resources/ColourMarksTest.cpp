// The marked pattern pieces stay apart for players who cannot tell red from
// green: every two colours of one Small shape differ clearly under a simulation
// of deuteranopia and of protanopia (Machado, Oliveira and Fernandes 2009,
// severity 1, applied to linear RGB). The plain pieces are measured too, for
// comparison.
#include "generator/Catalogue.h"
#include "platform/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};

// Mean absolute difference per channel, 0 to 255, that counts as clearly apart.
constexpr double kClearlyApart = 28.0;

double toLinear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double toSrgb(double v) {
    v = std::clamp(v, 0.0, 1.0);
    return 255.0 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055);
}

std::array<double, 3> simulate(Colour c, const Matrix& m) {
    const double rgb[3] = {toLinear(int(redOf(c))), toLinear(int(greenOf(c))),
                           toLinear(int(blueOf(c)))};
    std::array<double, 3> out{};
    for (size_t i = 0; i < 3; ++i)
        out[i] = toSrgb(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2]);
    return out;
}

// Over the pixels of the shape (key green outside it in both pieces).
double meanDifference(const Canvas& a, const Canvas& b, const Matrix& m) {
    double sum = 0;
    int pixels = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == kKeyGreen)
                continue;
            const auto pa = simulate(a.pixel(x, y), m);
            const auto pb = simulate(b.pixel(x, y), m);
            for (size_t i = 0; i < 3; ++i)
                sum += std::abs(pa[i] - pb[i]);
            ++pixels;
        }
    return pixels ? sum / (3.0 * pixels) : 0.0;
}

// The smallest difference between two colours of the Small pieces from base.
double closestPair(int base, const Matrix& m) {
    double closest = 1e9;
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            closest = std::min(closest, meanDifference(Resources::bitmap(base + 4 * a),
                                                       Resources::bitmap(base + 4 * b), m));
    return closest;
}

TEST(ColourMarks, MarkedSmallPiecesStayApartForRedGreenBlindness) {
    using namespace CatalogueData;
    struct Group {
        const char* name;
        int plain;
        int marked;
    };
    const Group groups[] = {
        {"upward triangle", kUpTrianglePieceBase, kMarkedUpTrianglePieceBase},
        {"square", kSquarePieceBase, kMarkedSquarePieceBase},
        {"hexagon", kHexagonPieceBase, kMarkedHexagonPieceBase},
        {"downward triangle", kDownTrianglePieceBase, kMarkedDownTrianglePieceBase}};
    const std::pair<const char*, const Matrix*> simulations[] = {{"deuteranopia", &kDeuteranopia},
                                                                 {"protanopia", &kProtanopia}};
    for (const Group& g : groups)
        for (const auto& [simulation, matrix] : simulations) {
            const double plain = closestPair(g.plain, *matrix);
            const double marked = closestPair(g.marked, *matrix);
            std::printf("%-18s %-13s closest pair: plain %5.1f, marked %5.1f\n", g.name, simulation,
                        plain, marked);
            EXPECT_GE(marked, kClearlyApart) << g.name << " " << simulation;
            EXPECT_GT(marked, plain) << g.name << " " << simulation;
        }
}

} // namespace
