/*
 * Paints a pavement, kerb and road seen from above and slightly turned. Each pixel is rotated into
 * street coordinates, where plain limits on u choose the surface, while the noise texture itself
 * is sampled in picture coordinates. Cracks, a manhole, weeds, a drain and litter are then painted
 * on top, mostly placed in street coordinates and turned back by picturePoint. They draw from one
 * random generator in a fixed order, so inserting an item changes those after it.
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
// In radians, about 6.3 degrees.
constexpr double Tilt = 0.11; // the street runs slightly askew across the picture
constexpr double Slab = 62;
// This and the next two limits are values of u: pavement below 236, kerb to 262, gutter to 278,
// asphalt beyond.
constexpr double KerbStart = 236;
constexpr double KerbEnd = 262;
constexpr double GutterEnd = 278;

// Street coordinates: u across the street (pavement, kerb, road), v along it.
QPointF streetPoint(double x, double y) {
    // Rotates first and shifts second, so picture point (0, 0) becomes (-10, 30).
    const double c = std::cos(Tilt), s = std::sin(Tilt);
    return {x * c + y * s - 10, -x * s + y * c + 30};
}

QPointF picturePoint(double u, double v) {
    const double c = std::cos(Tilt), s = std::sin(Tilt);
    // The exact reverse of streetPoint: the shift is undone before the rotation, taking (-10, 30)
    // back to (0, 0). Change the two functions together, or the painted objects drift off the
    // joints.
    u += 10;
    v -= 30;
    return {u * c - v * s, u * s + v * c};
}

BoardColor concrete(const BoardNoise& noise, double x, double y, double id) {
    // The id moves the noise, so the mottling breaks at slab joints.
    const double mottle = noise.fbm(x / 14.0 + id * 30, y / 14.0, 4);
    const double fine = noise.fbm(x / 1.6, y / 1.6, 2);
    BoardColor colour = BoardColor::hex(0xA7A39A).lift((id - 0.5) * 36) * (0.85 + 0.25 * mottle);
    colour = colour + BoardColor{(id - 0.5) * 14, (id - 0.5) * 8, 0};
    colour = colour * (0.9 + 0.2 * fine);
    // Exposed aggregate: small pebbles of many colours.
    const BoardNoise::Cell pebble = noise.cells(x / 2.3, y / 2.3);
    // Only the middle of a noise cell is tinted, which leaves separate dots; ids above 0.85 are
    // brown, those between 0.55 and 0.85 pale.
    if (pebble.nearest < 0.28 && pebble.id > 0.55)
        colour = colour.mix(BoardColor::hex(pebble.id > 0.85 ? 0x6E5A4A : 0xD8D4CC), 0.5);
    // Old stains and dirt.
    const double stain = noise.fbm(x / 40.0 + 3, y / 40.0 + 8, 4);
    // Stains deepen from nothing at 0.6; a value of 0.8 scales the colour by 0.82.
    if (stain > 0.6)
        colour = colour * (1 - (stain - 0.6) * 0.9);
    return colour;
}

BoardColor pavement(const BoardNoise& noise, double x, double y, double u, double v) {
    // floor matters because u starts near -9.4 in the top left. That gives column -1 and fu of
    // about 52.6; truncation would give column 0 and a negative fu, which would be painted as
    // joint.
    const int column = int(std::floor(u / Slab));
    const int row = int(std::floor(v / Slab));
    const double fu = u - column * Slab, fv = v - row * Slab;
    const double edge = std::min({fu, Slab - fu, fv, Slab - fv});
    const double id = noise.hash(column, row);
    if (edge < 1.6) {
        // Joints full of grit.
        const double grit = noise.hash(int(x * 3), int(y * 3));
        return BoardColor::hex(0x3B3630).lift(grit * 30 - 10);
    }
    BoardColor colour = concrete(noise, x, y, id);
    // Slabs settle unevenly: one edge catches the light, the other is shaded.
    if (edge < 5) {
        // The low sides of u and v are lit and the others shaded. The lift weakens away from the
        // joint, from 13.6 levels at 1.6 pixels to none at 5. A corner touching both kinds counts
        // as lit.
        const double lit = (fu < 5 || fv < 5) ? 1 : -1;
        colour = colour.lift(lit * (5 - edge) * 4);
    }
    return colour;
}

BoardColor kerb(const BoardNoise& noise, double x, double y, double u, double v) {
    const double length = 90;
    // At v = 200 the stone is 2 and fv is 20. The dark joint takes 1.5 pixels from each neighbour.
    const int stone = int(std::floor(v / length));
    const double fv = v - stone * length;
    if (fv < 1.5 || fv > length - 1.5)
        return BoardColor::hex(0x2E2A26);
    // Granite: grey with black and rosy crystals.
    const double id = noise.hash(stone, 500);
    const BoardNoise::Cell crystal = noise.cells(x / 1.7, y / 1.7);
    BoardColor colour = BoardColor::hex(0x8E8C8A).lift((id - 0.5) * 24);
    // Dark and rosy crystals replace the base colour outright, so the stone's own tone shows only
    // in the grey ones between.
    if (crystal.id < 0.25)
        colour = BoardColor::hex(0x3A3838).lift(crystal.nearest * 30);
    else if (crystal.id > 0.85)
        colour = BoardColor::hex(0xB89488);
    else
        colour = colour * (0.85 + 0.3 * crystal.id);
    // Rounded top edge toward the road.
    const double across = (u - KerbStart) / (KerbEnd - KerbStart);
    // Cubing keeps most of the top bright and drops the light near the road: the factor is about
    // 1.01 halfway across and 0.70 at the edge.
    colour = colour * (1.05 - 0.35 * std::pow(across, 3)) + BoardColor{8, 8, 8} * (1 - across);
    return colour * (0.9 + 0.15 * noise.fbm(x / 8.0, y / 8.0, 3));
}

BoardColor road(const BoardNoise& noise, double x, double y, double u, double v) {
    const BoardNoise::Cell stone = noise.cells(x / 1.4, y / 1.4);
    const double wear = noise.fbm(x / 25.0 + 9, y / 25.0, 4);
    BoardColor colour = BoardColor::hex(0x34343A).lift(stone.id * 38 - 12) * (0.8 + 0.4 * wear);
    // Far from a cell's nearest point means between stones, so those gaps are darkened.
    if (stone.nearest > 0.55)
        colour = colour * 0.7;
    // Gutter concrete replaces the asphalt worked out above. Its fixed id keeps it one unbroken
    // strip instead of slabs.
    if (u < GutterEnd) {
        // The gutter: smoother concrete with a dark wet line along the kerb.
        colour = concrete(noise, x, y, 0.35) * 0.72;
        const double wet = noise.fbm(x / 6.0, y / 18.0, 3);
        colour = colour.mix(BoardColor::hex(0x3A3A36), std::clamp((wet - 0.45) * 2.5, 0.0, 0.6));
        // Shade against the kerb, from 0.75 at its foot to none 5 pixels out.
        colour = colour * (0.75 + 0.25 * std::clamp((u - KerbEnd) / 5.0, 0.0, 1.0));
    }
    // A worn white edge line on the asphalt.
    if (u > 300 && u < 309) {
        const double paint = noise.fbm(x / 3.0, y / 3.0, 3);
        // The limit swings between 0.26 and 0.50 along the street, so the line is nearly whole in
        // some stretches and worn thin in others.
        if (paint > 0.38 + 0.12 * std::sin(v / 23.0))
            colour = colour.mix(BoardColor::hex(0xE8E4D4), 0.85);
    }
    return colour;
}

BoardColor streetPixel(const BoardNoise& noise, int px, int py) {
    const double x = px + 0.5, y = py + 0.5;
    const QPointF p = streetPoint(x, y);
    const double u = p.x(), v = p.y();
    // Each test relies on the one before having failed, so the bands meet without gap or overlap.
    if (u < KerbStart)
        return pavement(noise, x, y, u, v);
    if (u < KerbEnd)
        return kerb(noise, x, y, u, v);
    return road(noise, x, y, u, v);
}

// Walks in 4-pixel steps with a heading that wanders at random, and calls itself for side
// branches. A branch has 30 percent of its parent's length, so 90 leads to 27 and then about 8.
// Branches are painted before the parent's own stroke.
void drawCrack(QPainter& painter, BoardRandom& random, QPointF from, double angle, double length) {
    QPainterPath crack(from);
    QPointF point = from;
    for (double run = 0; run < length; run += 4) {
        angle += random.uniform(-0.3, 0.3);
        point += QPointF(std::cos(angle), std::sin(angle)) * 4;
        crack.lineTo(point);
        if (random.chance(0.06))
            drawCrack(painter, random, point, angle + random.uniform(-1.2, 1.2), length * 0.3);
    }
    // A pale copy slightly down and to the right goes under the dark line, so the crack looks like
    // a groove with a lit lip.
    painter.setPen(QPen(QColor(250, 248, 240, 70), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(crack.translated(0.8, 0.8));
    painter.setPen(QPen(QColor(30, 26, 22, 230), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(crack);
}

void drawWeed(QPainter& painter, BoardRandom& random, QPointF at, double size) {
    const int blades = random.between(6, 11);
    for (int i = 0; i < blades; ++i) {
        const double angle = random.uniform(0, 2 * Pi);
        const double length = size * random.uniform(0.6, 1.2);
        const BoardColor green = BoardColor::hex(0x4E7A22).lift(random.uniform(-25, 35));
        QPainterPath leaf(at);
        const QPointF tip = at + QPointF(std::cos(angle), std::sin(angle)) * length;
        // At right angles to the blade. Bending one curve to each side of the midline gives a
        // closed leaf, pointed at both ends.
        const QPointF side(-std::sin(angle) * length * 0.22, std::cos(angle) * length * 0.22);
        leaf.quadTo((at + tip) / 2 + side, tip);
        leaf.quadTo((at + tip) / 2 - side, at);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawPath(leaf.translated(1.2, 1.5));
        QLinearGradient fill(at, tip);
        fill.setColorAt(0, (green * 0.6).qcolor());
        fill.setColorAt(1, green.lift(30).qcolor());
        painter.setBrush(fill);
        painter.drawPath(leaf);
        painter.setPen(QPen((green * 0.5).qcolor(160), 0.6));
        painter.drawLine(at, (at + tip * 3) / 4);
    }
}

void drawDrain(QPainter& painter, QPointF centre) {
    painter.save();
    painter.translate(centre);
    // Turns the drain by the same tilt as the street, in degrees as the painter expects; restore()
    // below keeps the turn from later drawing.
    painter.rotate(Tilt * 180 / Pi);
    const QRectF frame(-13, -30, 26, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(52, 50, 48));
    painter.drawRect(frame);
    painter.setBrush(QColor(12, 12, 14));
    painter.drawRect(frame.adjusted(3, 3, -3, -3));
    for (int bar = 0; bar < 9; ++bar) {
        // Nine bars run from -25 to 26, inside the dark opening, which ends at 27 each way.
        const double y = -25 + bar * 6;
        QLinearGradient iron(0, y, 0, y + 3);
        iron.setColorAt(0, QColor(110, 100, 92));
        iron.setColorAt(1, QColor(58, 46, 40));
        painter.setBrush(iron);
        painter.drawRect(QRectF(-9, y, 18, 3));
    }
    painter.setBrush(QColor(140, 70, 30, 90)); // rust
    painter.drawEllipse(QPointF(-4, 10), 7, 10);
    painter.restore();
}

void drawManhole(QPainter& painter, QPointF centre) {
    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 38, 36));
    painter.drawEllipse(QPointF(0, 0), 29, 29);
    // Placing the centre up and to the left puts a highlight there and makes the lid look slightly
    // domed.
    QRadialGradient iron(-8, -8, 34);
    iron.setColorAt(0, QColor(120, 112, 104));
    iron.setColorAt(1, QColor(62, 56, 52));
    painter.setBrush(iron);
    painter.drawEllipse(QPointF(0, 0), 26, 26);
    // Raised grip pattern: rings and a cross-hatch of bosses.
    painter.setPen(QPen(QColor(150, 140, 128), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), 22, 22);
    painter.drawEllipse(QPointF(0, 0), 9, 9);
    painter.setPen(Qt::NoPen);
    for (int gx = -4; gx <= 4; ++gx)
        for (int gy = -4; gy <= 4; ++gy) {
            const double r = std::hypot(gx * 4.5, gy * 4.5);
            // Keeps the bosses between the two rings: grid point (2, 1) lies at 10.06 and is
            // drawn, (2, 0) at 9 is not.
            if (r > 10 && r < 20) {
                // The dark square is offset and painted first, so it shows as a shadow beside the
                // lighter boss.
                painter.setBrush(QColor(40, 36, 34));
                painter.drawRect(QRectF(gx * 4.5 - 1, gy * 4.5 - 0.2, 2.6, 2.6));
                painter.setBrush(QColor(160, 150, 136));
                painter.drawRect(QRectF(gx * 4.5 - 1.4, gy * 4.5 - 1.4, 2.4, 2.4));
            }
        }
    painter.setBrush(QColor(130, 64, 30, 70));
    painter.drawEllipse(QPointF(6, 8), 9, 7);
    painter.restore();
}

void drawLitter(QPainter& painter, BoardRandom& random) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        // Flattened chewing gum.
        const QPointF at(random.uniform(0, 240), random.uniform(0, 336));
        const double r = random.uniform(1.8, 3.6);
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawEllipse(at + QPointF(0.6, 0.6), r, r * 0.85);
        const int grey = random.between(60, 150);
        painter.setBrush(QColor(grey, grey - 6, grey - 10));
        painter.drawEllipse(at, r, r * 0.85);
    }
    const BoardColor leaves[] = {BoardColor::hex(0xC8802A), BoardColor::hex(0x9A3A1C),
                                 BoardColor::hex(0xD8B040)};
    for (int i = 0; i < 6; ++i) {
        painter.save();
        painter.translate(random.uniform(0, 336), random.uniform(0, 336));
        painter.rotate(random.uniform(0, 360));
        // Six leaves over three colours use each colour twice.
        const BoardColor colour = leaves[i % 3];
        QPainterPath leaf(QPointF(0, 0));
        leaf.cubicTo(6, -8, 18, -7, 24, 0);
        leaf.cubicTo(18, 7, 6, 8, 0, 0);
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawPath(leaf.translated(1.5, 2));
        painter.setBrush(colour.qcolor());
        painter.drawPath(leaf);
        painter.setPen(QPen((colour * 0.6).qcolor(), 0.8));
        painter.drawLine(QPointF(-3, 0.5), QPointF(22, 0));
        painter.setPen(Qt::NoPen);
        painter.restore();
    }
}

} // namespace

QImage BoardScenes::sidewalk() {
    const BoardNoise noise(4);
    BoardPixels pixels;
    pixels.shade([&](int x, int y, BoardColor) { return streetPixel(noise, x, y); });
    BoardRandom random(404);
    {
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        // Cracks come first so that the manhole, weeds and drain cover them where they meet.
        for (int i = 0; i < 9; ++i)
            drawCrack(painter, random,
                      picturePoint(random.uniform(10, 220), random.uniform(0, 380)),
                      random.uniform(0, 2 * Pi), random.uniform(30, 90));
        // Centred across the second slab column and on a joint between two rows.
        drawManhole(painter, picturePoint(Slab * 1.5, Slab * 3));
        // Weeds push up where the joints meet and along the kerb.
        for (int i = 0; i < 22; ++i) {
            const double u = random.between(1, 3) * Slab + random.uniform(-1, 1);
            const double v = random.between(0, 6) * Slab + random.uniform(-20, 20);
            // Chooses which kind of joint the weed grows on. The point is used as it is for joints
            // along the street, or with its coordinates swapped for joints across it, so the value
            // near a multiple of Slab stays on a joint.
            const bool along = random.chance(0.5);
            drawWeed(painter, random, picturePoint(along ? u : v - 10, along ? v : u),
                     random.uniform(9, 16));
        }
        for (int i = 0; i < 8; ++i)
            drawWeed(painter, random, picturePoint(KerbStart - 1, random.uniform(0, 380)),
                     random.uniform(10, 17));
        // Centred at u = 272, a little past the gutter's middle, so its frame spans 259 to 285.
        drawDrain(painter, picturePoint((KerbEnd + GutterEnd) / 2 + 2, 250));
        drawLitter(painter, random);
    }
    // Runs after the painter's scope has closed, so the grain covers the painted objects as well
    // as the surface and ties them together.
    pixels.addGrain(44, 6, 5);
    return pixels.image();
}
