/*
 * Paints a rainbow spiral around the point (170, 166). swirl() shades the pixels through
 * swirlColour, which takes its bands, stripes and hue from the phase that spiralPhase returns.
 * Sparks are then painted straight onto the same image and grain goes over both, so the three
 * steps must keep this order.
 */
#include "art/BoardNoise.h"
#include "art/BoardPixels.h"
#include "art/BoardRandom.h"
#include "art/BoardScenes.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The spiral's phase at a point: arms wind outward logarithmically, and a
// little noise bends them so that no two turns look the same.
double spiralPhase(const BoardNoise& noise, double dx, double dy) {
    // The 1e-3 keeps the logarithm finite at the exact centre.
    const double r = std::sqrt(dx * dx + dy * dy) + 1e-3;
    const double theta = std::atan2(dy, dx);
    const double bend = (noise.fbm(dx / 60.0 + 10, dy / 60.0 + 10, 3) - 0.5) * 1.6;
    // atan2 jumps by 2 pi to the left of the centre. The whole factor 3 turns that into three full
    // sine periods, so no seam shows; a factor such as 2.5 would cut a line there.
    return theta * 3 + std::log(r) * 5.2 + bend;
}

BoardColor swirlColour(const BoardNoise& noise, double x, double y) {
    const double dx = x - 170;
    const double dy = y - 166;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double phase = spiralPhase(noise, dx, dy);
    const double band = 0.5 + 0.5 * std::sin(phase);
    // The power narrows the peaks: a half-height wave of 0.5 becomes 0.5^6, about 0.016, so only
    // the crests show.
    const double stripe = std::pow(0.5 + 0.5 * std::sin(phase * 4 + r / 9.0), 6.0);
    const double counter =
        std::pow(0.5 + 0.5 * std::sin(std::atan2(dy, dx) * -5 + std::log(r + 1) * 7), 12.0);
    const double grain = noise.fbm(x / 7.0, y / 7.0, 3);

    const double hue = phase / (2 * Pi) / 3.0 + r / 420.0 + (grain - 0.5) * 0.05;
    const double saturation = 0.65 + 0.3 * band;
    const double value = 0.35 + 0.55 * band + 0.1 * grain;
    BoardColor colour = BoardColor::hsv(hue, std::min(saturation, 1.0), std::min(value, 1.0));
    // Thin bright threads ride on each arm; the counter-spiral adds a lattice.
    colour = colour.mix(BoardColor::hsv(hue + 0.12, 0.35, 1.0), stripe * 0.55);
    colour = colour.mix(BoardColor::hsv(hue + 0.5, 0.8, 0.95), counter * 0.35);
    // The eye of the swirl glows white-hot.
    const double glow = std::exp(-r / 26.0);
    return colour.mix(BoardColor{255, 250, 235}, glow);
}

void sprinkleSparks(QImage& image) {
    BoardRandom random(808);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        const double angle = random.uniform(0, 2 * Pi);
        // Radii run from 20 to 250, and the painter clips sparks that fall outside the picture.
        const double radius = 20 + std::pow(random.uniform(0, 1), 0.7) * 230;
        const double x = 170 + std::cos(angle) * radius;
        const double y = 166 + std::sin(angle) * radius;
        const double size = random.uniform(0.8, 2.6);
        QRadialGradient spark(x, y, size * 2);
        spark.setColorAt(0, QColor(255, 255, 240, 230));
        spark.setColorAt(0.4, BoardColor::hsv(random.uniform(0, 1), 0.5, 1).qcolor(120));
        spark.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(spark);
        painter.drawEllipse(QPointF(x, y), size * 2, size * 2);
    }
}

} // namespace

QImage BoardScenes::swirl() {
    const BoardNoise noise(8);
    BoardPixels pixels;
    // Four samples a pixel keep the tight inner turns from aliasing.
    pixels.shade([&](int x, int y, BoardColor) {
        if (std::hypot(x - 170.0, y - 166.0) > 70)
            return swirlColour(noise, x + 0.5, y + 0.5);
        BoardColor sum;
        // s picks the four quarter points: s = 2, for example, gives x + 0.25 and y + 0.75.
        for (int s = 0; s < 4; ++s)
            sum = sum + swirlColour(noise, x + 0.25 + 0.5 * (s & 1), y + 0.25 + 0.5 * (s >> 1));
        return sum * 0.25;
    });
    sprinkleSparks(pixels.image());
    pixels.addGrain(88, 5, 6);
    return pixels.image();
}
