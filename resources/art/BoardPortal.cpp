/*
 * Paints the gate scene in two passes over one picture. The first computes a colour for a pixel
 * from position and noise alone: portalPixel picks floor, step, vortex, frame or wall from the
 * distance to the opening, then lays moss and gate light on top. The second draws runes, torches
 * and sparks over that with a painter, and grain goes on last. Runes and sparks share one random
 * generator, so their order and number of draws decide how both look.
 */
#include "art/BoardNoise.h"
#include "art/BoardPixels.h"
#include "art/BoardRandom.h"
#include "art/BoardScenes.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double CentreX = 168;
constexpr double SpringY = 150; // where the round top of the arch meets its sides
constexpr double Radius = 70;
constexpr double FrameWidth = 30;
constexpr double Threshold = 296; // top of the step in front of the gate
constexpr double PortalCentreY = 200;

// Signed distance to the edge of the opening: negative inside.
double openingDistance(double x, double y) {
    // Above the spring line this is a circle; below it, the larger of the side and threshold
    // distances wins. At (168, 100) it gives 50 - 70 = -20, inside. At y = 150 both branches give
    // |dx| - 70, so the arch meets its sides without a step.
    const double dx = x - CentreX;
    if (y < SpringY)
        return std::sqrt(dx * dx + (y - SpringY) * (y - SpringY)) - Radius;
    return std::max(std::fabs(dx) - Radius, y - Threshold);
}

// What stoneColour needs to shade a stone, whichever function cut it. The id sets tone, hue and
// noise offset, so neighbours should differ in it.
struct Block {
    double id;
    double edge; // distance to the nearest joint, in pixels
    double u;    // position across the block, for its bevel light
    double v;
};

// Coursed masonry: rows of blocks, each row shifted, joints a little wavy.
Block wallBlock(const BoardNoise& noise, double x, double y) {
    // Each row takes its own shift and block width from the noise, so the upright joints do not
    // line up. At y = 100 the row is 3 and v is 19, which leaves 8 pixels to the joint below.
    const double rowHeight = 27;
    const int row = int(std::floor(y / rowHeight));
    const double shift = noise.hash(row, 3) * 40;
    const double width = 38 + noise.hash(row, 9) * 16;
    const double bx = x + shift;
    const int column = int(std::floor(bx / width));
    const double u = bx - column * width;
    const double v = y - row * rowHeight;
    const double edge = std::min(std::min(u, width - u), std::min(v, rowHeight - v));
    return {noise.hash(column, row), edge, u / width, v / rowHeight};
}

// The arch frame: wedge-shaped voussoirs over the top, tall blocks down the sides.
Block frameBlock(double x, double y, double depth) {
    // The half circle is cut into nine equal angles. Straight above the centre the angle is -pi/2,
    // so t is 4.5: the middle of stone 4.
    if (y < SpringY) {
        const double angle = std::atan2(y - SpringY, x - CentreX); // -pi .. 0
        const double stones = 9;
        const double t = (angle + Pi) / Pi * stones;
        const int index = int(std::floor(t));
        // The angular fraction is turned into arc length at this radius, so joints keep the same
        // pixel width from the inner rim to the outer.
        const double across = (t - index) * (Radius + depth) * Pi / stones;
        const double span = (Radius + depth) * Pi / stones;
        const double edge = std::min({across, span - across, depth, FrameWidth - depth});
        return {index / stones + 0.03, edge, t - index, depth / FrameWidth};
    }
    // Four blocks of 36.5 exactly fill the 146 pixels from the spring line to the threshold; a
    // change to either height would leave a cut block at the foot.
    const double height = 36.5;
    const double v = y - SpringY;
    const int index = int(std::floor(v / height));
    const double within = v - index * height;
    const double edge = std::min({within, height - within, depth, FrameWidth - depth});
    // The extra 0.2 keeps facing blocks on the left and right from sharing a tone. Depth fills u
    // here but v in the arch, because these joints run level.
    return {0.5 + index * 0.07 + (x < CentreX ? 0.2 : 0), edge, depth / FrameWidth,
            within / height};
}

BoardColor stoneColour(const BoardNoise& noise, const Block& block, double x, double y,
                       BoardColor tone) {
    // Offsetting the noise by the id breaks the grain at each joint, so blocks look like separate
    // stones.
    const double grain = noise.fbm(x / 9.0 + block.id * 40, y / 9.0, 4);
    const double pits = noise.cells(x / 4.0, y / 4.0).nearest;
    BoardColor stone = tone.lift((block.id - 0.5) * 40) * (0.78 + 0.4 * grain);
    // Each block its own hue: some warmer, some cooler.
    stone = stone + BoardColor{(block.id - 0.5) * 24, 0, (0.5 - block.id) * 18};
    // Fine cracks wander across the larger blocks.
    const double crack = noise.ridged(x / 26.0 + block.id * 9, y / 26.0, 3);
    // Darkening starts from nothing at 0.8 and grows, so cracks have soft sides: a value of 0.9
    // scales the stone by 0.78.
    if (crack > 0.8)
        stone = stone * (1 - (crack - 0.8) * 2.2);
    stone = stone * (0.85 + 0.2 * pits);
    // Rounded edges: light from the top left, shade on the bottom right.
    const double bevel = std::clamp(1 - block.edge / 4.0, 0.0, 1.0);
    // Runs from 0.75 in the top left corner to -0.75 in the bottom right. The bevel factor fades
    // it out 4 pixels from the joint, so block faces stay flat.
    const double lit = (0.5 - block.v) + (0.5 - block.u) * 0.5;
    stone = stone.lift(bevel * lit * 50);
    if (block.edge < 1.4)
        stone = BoardColor::hex(0x1A1816).mix(stone, block.edge / 1.4 * 0.5);
    return stone;
}

BoardColor vortexColour(const BoardNoise& noise, double x, double y) {
    const double dx = x - CentreX;
    const double dy = (y - PortalCentreY) * 0.9;
    const double r = std::sqrt(dx * dx + dy * dy) + 0.01;
    const double theta = std::atan2(dy, dx);
    // The r term twists the angle with distance, which bends the arms into spirals. Where atan2
    // jumps by 2 pi this jumps by 4 pi, and it is used only inside sines and cosines, so no seam
    // shows.
    const double swirl = theta * 2 + r / 13.0;
    const double turb = noise.fbm(std::cos(swirl) * 2.5 + r / 30.0, std::sin(swirl) * 2.5, 5);
    // Three times swirl holds six times theta, which makes six arms before the turbulence bends
    // them.
    const double arms = 0.5 + 0.5 * std::sin(swirl * 3 + turb * 6);
    const double depth = std::exp(-r / 55.0);
    BoardColor colour = BoardColor::hex(0x140A3C).mix(BoardColor::hex(0x3A2DB8), turb);
    colour = colour.mix(BoardColor::hex(0x29C8F0), arms * (0.35 + 0.5 * depth));
    colour = colour.mix(BoardColor::hex(0xB46CF0), std::pow(turb, 3) * 0.8);
    // Comes after the blue and violet mixes so that the core burns through them to near white; the
    // power makes that glow shrink faster than depth does.
    colour = colour.mix(BoardColor{240, 252, 255}, std::pow(depth, 1.6));
    // Hashing whole pixel numbers makes each star a single pixel.
    const double star = noise.hash(int(x), int(y));
    if (star > 0.992)
        colour = colour.mix(BoardColor{255, 255, 255}, 0.8);
    return colour;
}

BoardColor floorColour(const BoardNoise& noise, double x, double y) {
    // Flagstones seen at a slant: joints spread out toward the viewer.
    const double depth = (y - Threshold) / (336 - Threshold);
    // Flagstones widen from 34 pixels at the threshold to about 61 at y = 336.
    const double spread = 1 + depth * 0.8;
    const double u = (x - CentreX) / (34 * spread);
    // Gives two full rows and the start of a third. Odd rows are shifted half a stone: at y = 316,
    // v is 1.1, so row 1 is shifted.
    const double v = depth * 2.2;
    const int column = int(std::floor(u + (int(std::floor(v)) % 2) * 0.5));
    const double fu = u + (int(std::floor(v)) % 2) * 0.5 - column;
    const double fv = v - std::floor(v);
    const double edge = std::min({fu, 1 - fu, fv * 0.6, (1 - fv) * 0.6}) * 34;
    // Adding 40 to the row keeps these hashes apart from the wall, whose rows stop at 10.
    const Block block{noise.hash(column, int(std::floor(v)) + 40), edge, fu, fv};
    return stoneColour(noise, block, x, y, BoardColor::hex(0x6E665C));
}

BoardColor portalPixel(const BoardNoise& noise, int px, int py) {
    // Samples are taken at pixel centres.
    const double x = px + 0.5, y = py + 0.5;
    const double d = openingDistance(x, y);
    BoardColor colour;
    // The order of tests matters: floor beside the step comes first, then floor in front of it,
    // and what is left below the threshold is the step, 216 pixels wide and 12 high.
    if (y >= Threshold && std::fabs(x - CentreX) > Radius + FrameWidth + 8)
        colour = floorColour(noise, x, y);
    else if (y >= Threshold + 12)
        colour = floorColour(noise, x, y);
    else if (y >= Threshold && y < Threshold + 12) {
        // The step: its front face darker than its tread.
        const Block block{noise.hash(int(x / 46), 77), std::min(y - Threshold, Threshold + 12 - y),
                          0.5, (y - Threshold) / 12};
        colour = stoneColour(noise, block, x, y, BoardColor::hex(0x7A7268));
        // The first 4 pixels are the tread; the rest is the darker face.
        if (y > Threshold + 4)
            colour = colour * 0.72;
    } else if (d < 0)
        colour = vortexColour(noise, x, y);
    else if (d < FrameWidth)
        colour = stoneColour(noise, frameBlock(x, y, d), x, y, BoardColor::hex(0x7C7468));
    else
        colour = stoneColour(noise, wallBlock(noise, x, y), x, y, BoardColor::hex(0x5C5A60));

    // Moss and damp creep up from the ground and down the joints.
    const double damp = noise.fbm(x / 22.0, y / 22.0 + 20, 4);
    const double low = std::clamp((y - 170) / 166.0, 0.0, 1.0);
    // Needs damp above about 1.57 at y = 170 and higher, but only about 0.41 at the bottom edge,
    // so moss gathers near the ground.
    const double mossAmount = std::clamp((damp * (0.35 + low) - 0.55) * 9, 0.0, 1.0);
    if (d > 0 && mossAmount > 0) {
        const double tuft = noise.fbm(x / 2.2, y / 2.2, 2);
        const BoardColor moss =
            BoardColor::hex(0x24380F).mix(BoardColor::hex(0x7D9A34), tuft * tuft * 1.4);
        colour = colour.mix(moss, mossAmount * std::clamp(tuft * 2.2 - 0.4, 0.0, 1.0));
    }
    // Light from the gate washes the stones in cyan and violet.
    if (d >= 0) {
        // The cyan fades over about 38 pixels and the violet over 110, so the tint shifts from
        // cyan to violet away from the gate.
        const double glow = std::exp(-d / 38.0);
        colour = colour + BoardColor{30, 120, 190} * (glow * 0.3);
        colour = colour + BoardColor{90, 40, 140} * (std::exp(-d / 110.0) * 0.25);
        // Full brightness holds up to 40 pixels from the opening, then falls toward 0.55; at 200
        // pixels it is about 0.72.
        colour = colour * (0.55 + 0.45 * std::exp(-std::max(0.0, d - 40) / 160.0));
    }
    return colour;
}

void drawRunes(QPainter& painter, BoardRandom& random) {
    painter.setBrush(Qt::NoBrush);
    // Must match the stone count in frameBlock, or the runes slide off the middle of their stones.
    const int stones = 9;
    for (int i = 0; i < stones; ++i) {
        const double angle = -Pi + (i + 0.5) * Pi / stones;
        const double r = Radius + FrameWidth * 0.5;
        const QPointF centre(CentreX + std::cos(angle) * r, SpringY + std::sin(angle) * r);
        painter.save();
        painter.translate(centre);
        // Turns the rune's upright along the radius: stone 4 sits at -90 degrees and gets no
        // rotation, stone 0 sits at -170 and gets -80.
        painter.rotate(angle * 180 / Pi + 90);
        QPainterPath rune;
        rune.moveTo(0, -7);
        rune.lineTo(0, 7);
        for (int stroke = 0; stroke < 2; ++stroke) {
            const double y0 = random.uniform(-6, 2);
            const double side = random.chance(0.5) ? 1 : -1;
            rune.moveTo(0, y0);
            rune.lineTo(side * random.uniform(3, 5), y0 + random.uniform(-4, 4));
        }
        // The same path is stroked twice, first wide and faint as a glow, then thin and bright on
        // top.
        painter.setPen(QPen(QColor(90, 220, 255, 70), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(rune);
        painter.setPen(QPen(QColor(210, 250, 255, 230), 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(rune);
        painter.restore();
    }
}

void drawTorch(QPainter& painter, double x, double y) {
    painter.setPen(Qt::NoPen);
    QRadialGradient halo(x, y - 10, 60);
    halo.setColorAt(0, QColor(255, 170, 60, 120));
    // Zero alpha at the rim lets the halo melt into the wall without an edge.
    halo.setColorAt(1, QColor(255, 120, 20, 0));
    painter.setBrush(halo);
    painter.drawEllipse(QPointF(x, y - 10), 60, 60);
    // Iron bracket and cup.
    painter.setBrush(QColor(40, 34, 30));
    painter.drawRect(QRectF(x - 2, y, 4, 22));
    QPainterPath cup;
    cup.moveTo(x - 9, y - 2);
    cup.lineTo(x + 9, y - 2);
    cup.lineTo(x + 5, y + 7);
    cup.lineTo(x - 5, y + 7);
    cup.closeSubpath();
    painter.setBrush(QColor(60, 50, 44));
    painter.drawPath(cup);
    QPainterPath flame;
    flame.moveTo(x - 7, y - 2);
    flame.cubicTo(x - 9, y - 14, x - 2, y - 18, x + 1, y - 30);
    flame.cubicTo(x + 3, y - 18, x + 10, y - 12, x + 7, y - 2);
    flame.closeSubpath();
    QLinearGradient fire(x, y - 30, x, y);
    fire.setColorAt(0, QColor(255, 90, 20, 200));
    fire.setColorAt(0.5, QColor(255, 180, 40));
    fire.setColorAt(1, QColor(255, 245, 200));
    painter.setBrush(fire);
    painter.drawPath(flame);
}

void drawSparks(QPainter& painter, BoardRandom& random) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const double angle = random.uniform(0, 2 * Pi);
        // Starts just inside the opening's radius of 70, so sparks lie over the rim as well as the
        // stones; the 1.2 below stretches the ring to suit the tall gate.
        const double r = random.uniform(Radius * 0.9, Radius * 1.7);
        const QPointF point(CentreX + std::cos(angle) * r,
                            PortalCentreY + std::sin(angle) * r * 1.2);
        const double size = random.uniform(0.6, 1.8);
        painter.setBrush(QColor(160, 240, 255, random.between(120, 230)));
        painter.drawEllipse(point, size, size);
    }
}

} // namespace

QImage BoardScenes::portal() {
    const BoardNoise noise(1);
    BoardPixels pixels;
    pixels.shade([&](int x, int y, BoardColor) { return portalPixel(noise, x, y); });
    BoardRandom random(101);
    {
        // The inner scope ends the painter before addGrain works on the same picture.
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        drawRunes(painter, random);
        drawTorch(painter, 40, 150);
        drawTorch(painter, 296, 150);
        drawSparks(painter, random);
    }
    pixels.addGrain(11, 5, 8);
    return pixels.image();
}
