#pragma once
// Colour arithmetic in floating point for the painted pictures, so that many
// layers of shading can be mixed before rounding once to 8 bits.
#include <QColor>
#include <algorithm>
#include <cmath>

struct BoardColor {
    double r = 0;
    double g = 0;
    double b = 0;

    static BoardColor hex(unsigned rgb) {
        return {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)};
    }
    static BoardColor fromRgb(unsigned argb) { return hex(argb & 0xFFFFFF); }
    // Hue in turns (any real number), saturation and value in [0, 1].
    static BoardColor hsv(double hue, double saturation, double value) {
        hue -= std::floor(hue);
        const double h = hue * 6;
        const int sector = std::min(int(h), 5);
        const double f = h - sector;
        const double v = value * 255;
        const double p = v * (1 - saturation);
        const double q = v * (1 - saturation * f);
        const double t = v * (1 - saturation * (1 - f));
        switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
        }
    }

    BoardColor operator+(const BoardColor& o) const { return {r + o.r, g + o.g, b + o.b}; }
    BoardColor operator-(const BoardColor& o) const { return {r - o.r, g - o.g, b - o.b}; }
    BoardColor operator*(double k) const { return {r * k, g * k, b * k}; }
    BoardColor tint(const BoardColor& o) const {
        return {r * o.r / 255, g * o.g / 255, b * o.b / 255};
    }

    // t = 0 gives this colour, t = 1 gives the other.
    BoardColor mix(const BoardColor& o, double t) const {
        t = std::clamp(t, 0.0, 1.0);
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
    }
    BoardColor lift(double amount) const { return {r + amount, g + amount, b + amount}; }

    unsigned rgb() const {
        auto channel = [](double v) { return unsigned(std::clamp(v + 0.5, 0.0, 255.0)); };
        return 0xFF000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
    }
    QColor qcolor(int alpha = 255) const {
        return QColor::fromRgb(int(std::clamp(r, 0.0, 255.0)), int(std::clamp(g, 0.0, 255.0)),
                               int(std::clamp(b, 0.0, 255.0)), alpha);
    }
};

// Position of a palette read along t in [0, 1], stops spaced evenly.
template <size_t N> BoardColor paletteAt(const BoardColor (&stops)[N], double t) {
    t = std::clamp(t, 0.0, 1.0) * double(N - 1);
    const size_t i = std::min(size_t(t), N - 2);
    return stops[i].mix(stops[i + 1], t - double(i));
}
