/*
 * Paints a waterfall among cliffs in two stages. First waterfallPixel picks one material for each
 * pixel, pool, main fall, side fall, sky or cliff, and lays mist over it. Then boulders are
 * blended onto those pixels, and a QPainter adds branches and ferns before the final grain. The
 * shape tests and colour functions share the heights Lip and PoolTop. One BoardRandom feeds
 * boulders, leaves and ferns in turn, so an extra draw early on shifts the numbers that later
 * shapes receive.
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
constexpr double Lip = 70;      // the edge the water pours over
constexpr double PoolTop = 236; // the surface of the plunge pool

double cliffTop(const BoardNoise& noise, double x) {
    // A larger y is lower in the picture, so the extra 10 cuts a notch in the cliff within 40
    // pixels of x = 168, where the water comes through.
    return 40 + 22 * noise.fbm(x / 50.0, 1, 4) + (std::fabs(x - 168) < 40 ? 10 : 0);
}

// The curtain of water widens as it falls and wavers at its edges.
bool inFall(const BoardNoise& noise, double x, double y, double& across) {
    // The top edge is humped: at x = 170 the water starts at y = 58, at x = 200 only at about
    // 65.6. across is left untouched when this test fails.
    if (y < Lip - 12 * std::exp(-std::pow((x - 170) / 30.0, 2)) || y > PoolTop + 4)
        return false;
    // t is 0 at the lip, 1 at the pool and slightly negative in the hump above the lip. Before the
    // noise, the curtain spans 138 to 200 at the lip and 128 to 212 at the pool.
    const double t = (y - Lip) / (PoolTop - Lip);
    const double left = 138 - 10 * t + 5 * (noise.value(y / 14.0, 3) - 0.5);
    const double right = 200 + 12 * t + 5 * (noise.value(y / 14.0, 9) - 0.5);
    // across is 0 at the left edge and 1 at the right; it leaves that range only when the function
    // returns false.
    across = (x - left) / (right - left);
    return x >= left && x <= right;
}

bool inSideFall(const BoardNoise& noise, double x, double y, double& across) {
    if (y < 128 || y > PoolTop + 4)
        return false;
    // The centre drifts right as the fall widens: from y = 128 to the pool it moves about 8.6
    // pixels, and the width grows from 10 to about 16.5.
    const double centre = 70 + 6 * (noise.value(y / 20.0, 5) - 0.5) + (y - 128) * 0.08;
    const double half = 5 + (y - 128) * 0.03;
    across = (x - centre + half) / (2 * half);
    return std::fabs(x - centre) < half;
}

BoardColor skyAndCanopy(const BoardNoise& noise, double x, double y) {
    const BoardColor sky = BoardColor::hex(0x9CCBE8).mix(BoardColor::hex(0xE4F0E8), y / 60.0);
    // Leaves against the light: clumps of cells, dense near the cliff top.
    const BoardNoise::Cell leaf = noise.cells(x / 4.0, y / 4.0);
    // Adding y / 90 thickens the leaves downwards. With density 0.7 and nearest 0.25, solid is 0.8
    // + 0.9, clamped to 1; with density 0.6 and nearest 0.55 it is 0.
    const double density = noise.fbm(x / 30.0, y / 20.0, 4) + y / 90.0;
    const BoardColor light =
        sky.mix(BoardColor{255, 255, 240}, noise.fbm(x / 20.0, y / 10.0, 3) * 0.4);
    // Each leaf is a rounded cell; gaps between leaves let the sky through.
    const double solid = std::clamp((density - 0.6) * 8 + (0.55 - leaf.nearest) * 3, 0.0, 1.0);
    BoardColor green = BoardColor::hex(0x2C5A1E).mix(BoardColor::hex(0x86B43C), leaf.id);
    green =
        green * (0.55 + 0.7 * (1 - leaf.nearest)) * (1.1 - 0.5 * std::clamp(y / 70.0, 0.0, 1.0));
    return light.mix(green, solid);
}

BoardColor cliffColour(const BoardNoise& noise, double x, double y) {
    // Ledges of dark basalt: bands that step down the face, split by vertical joints.
    const double warp = noise.fbm(x / 35.0, y / 35.0, 3) * 26;
    // The place within a 21-pixel ledge, from 0 up to 1. The added 1000 keeps the argument
    // positive, since fmod of a negative number is negative. For y + warp = 60, 1060 leaves 10, so
    // ledge is about 0.48 and the rock is scaled by 0.88.
    const double ledge = std::fmod(y + warp + 1000, 21.0) / 21.0;
    const double joints = noise.ridged(x / 9.0 + std::floor((y + warp) / 21.0) * 3.3, y / 60.0, 3);
    const double grain = noise.fbm(x / 7.0, y / 7.0, 5);
    const double tone = noise.fbm(x / 40.0, y / 25.0, 3);
    BoardColor rock =
        BoardColor::hex(0x36322E).mix(BoardColor::hex(0x8C8474), tone * 0.7 + grain * 0.5);
    // Each ledge: a lit top, a face, and a dark undercut.
    rock = rock * (ledge < 0.15 ? 1.25 : (ledge > 0.82 ? 0.55 : 1.0 - 0.25 * ledge));
    if (joints > 0.72)
        rock = rock * (1 - (joints - 0.72) * 2.2);
    // Wet rock near the fall is darker and glistens.
    const double wet = std::exp(-std::fabs(x - 168) / 45.0);
    rock = rock * (1 - 0.35 * wet);
    if (noise.hash(int(x), int(y)) > 0.985 && wet > 0.3)
        rock = rock.lift(80);
    // Moss and ferns' green on the lit tops of the ledges.
    const double moss = noise.fbm(x / 8.0, y / 8.0 + 7, 4);
    if (moss > 0.5 && ledge < 0.3)
        rock = rock.mix(BoardColor::hex(0x4C7A26) * (0.7 + moss * 0.5),
                        std::clamp((moss - 0.5) * 5, 0.0, 0.9));
    return rock;
}

BoardColor fallingWater(const BoardNoise& noise, double x, double y, double across) {
    // Dividing y by 38 but x by 2.2 stretches the noise about 17 times downwards, which makes the
    // streaks run with the fall.
    const double streaks = noise.fbm(x / 2.2, y / 38.0, 4);
    const double clumps = noise.fbm(x / 6.0, y / 9.0, 3);
    BoardColor water =
        BoardColor::hex(0x6A9CB4).mix(BoardColor{246, 252, 255}, streaks * 1.3 - 0.15);
    water = water.mix(BoardColor{255, 255, 255}, std::clamp((clumps - 0.55) * 3, 0.0, 0.8));
    // Thinner and darker at the curtain's edges, where rock shows through.
    const double edge = std::min(across, 1 - across);
    water = water * (0.72 + 0.28 * std::clamp(edge * 6, 0.0, 1.0));
    // Smooth, glassy water bends over the lip before it breaks into spray.
    const double glass = std::exp(-(y - Lip + 12) / 14.0);
    return water.mix(BoardColor::hex(0x5E8EA0) * (0.9 + 0.3 * noise.fbm(x / 3.0, y, 2)),
                     std::clamp(glass, 0.0, 0.8));
}

BoardColor poolColour(const BoardNoise& noise, double x, double y) {
    const double depth = (y - PoolTop) / (336 - PoolTop);
    // Stretching dy by 3.2 flattens the rings around (170, 242) into ellipses, so the pool reads
    // as a surface seen at a slant. Before the noise, crests lie about 28 pixels apart sideways
    // but only 9 up and down.
    const double dx = x - 170, dy = (y - PoolTop - 6) * 3.2;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double rings = 0.5 + 0.5 * std::sin(r / 4.5 - noise.fbm(x / 20.0, y / 8.0, 3) * 6);
    const double ripple = noise.fbm(x / 12.0, y / 2.5, 4);
    BoardColor water = BoardColor::hex(0x1C4A4C).mix(BoardColor::hex(0x3E8A7C), ripple);
    water = water * (1.05 - 0.35 * depth);
    water = water.mix(BoardColor{200, 230, 225}, rings * std::exp(-r / 70.0) * 0.45);
    // Reflected sky glints.
    if (ripple > 0.66)
        water = water.mix(BoardColor{225, 240, 240}, (ripple - 0.66) * 2.5);
    // Foam where the fall lands.
    const double foam = noise.fbm(x / 5.0, y / 3.0, 4);
    water = water.mix(BoardColor{245, 250, 250},
                      std::clamp(std::exp(-r / 40.0) * (foam * 2.4 - 0.4), 0.0, 1.0));
    return water;
}

BoardColor waterfallPixel(const BoardNoise& noise, int px, int py) {
    const double x = px + 0.5, y = py + 0.5;
    double across = 0;
    BoardColor colour;
    // The order settles overlaps: the pool wins from y = 236 down, and both falls are tested
    // before the cliff top, so the humped lip can show above the rock. The offset of 300 gives the
    // side fall streaks from another part of the noise.
    if (y >= PoolTop)
        colour = poolColour(noise, x, y);
    else if (inFall(noise, x, y, across))
        colour = fallingWater(noise, x, y, across);
    else if (inSideFall(noise, x, y, across))
        colour = fallingWater(noise, x + 300, y, across);
    else if (y < cliffTop(noise, x))
        colour = skyAndCanopy(noise, x, y);
    else
        colour = cliffColour(noise, x, y);
    // Mist hangs over the pool and drifts up the cliff.
    const double mistHeight = std::exp(-std::fabs(y - PoolTop) / 22.0);
    const double mistSpread = std::exp(-std::fabs(x - 170) / 90.0);
    const double mist = mistHeight * mistSpread * (0.4 + 0.6 * noise.fbm(x / 25.0, y / 12.0, 4));
    return colour.mix(BoardColor{236, 244, 246}, mist * 0.85);
}

void paintBoulder(BoardPixels& pixels, const BoardNoise& noise, const QPainterPath& path) {
    const QImage mask = BoardPixels::coverage(path);
    const QRectF box = path.boundingRect();
    // Some stones hang over the picture's edge, so the loop is cut to the 336-pixel square. u and
    // v still use the uncut box, which keeps the shading even up to the cut.
    const QRect area = box.toAlignedRect().intersected(QRect(0, 0, 336, 336));
    for (int py = area.top(); py <= area.bottom(); ++py)
        for (int px = area.left(); px <= area.right(); ++px) {
            const double w = BoardPixels::weight(mask, px, py);
            if (w <= 0)
                continue;
            const double u = (px - box.left()) / box.width();
            const double v = (py - box.top()) / box.height();
            // Light comes from the upper left: 1.15 at u = v = 0, down to 0.2 at the lower right
            // corner.
            const double light = 1.15 - 0.7 * v - 0.25 * u;
            const double grain = noise.fbm(px / 5.0, py / 5.0, 4);
            BoardColor rock = BoardColor::hex(0x5A5650).mix(BoardColor::hex(0x9A9282), grain);
            rock = rock * light;
            // Moss caps the tops of the stones.
            const double moss = noise.fbm(px / 6.0 + 30, py / 6.0, 3);
            // The cover shrinks with 0.45 - v, so the moss fades out at its lower limit without a
            // hard line. Moss 0.65 at v = 0.2 gives a cover of 0.8.
            if (v < 0.45 && moss > 0.45)
                rock = rock.mix(BoardColor::hex(0x5A8A2A) * (0.6 + moss * 0.6),
                                std::clamp((moss - 0.45) * 4 * (0.45 - v) * 4, 0.0, 0.95));
            pixels.blend(px, py, rock, w);
        }
}

QPainterPath boulder(BoardRandom& random, QPointF centre, double rx, double ry) {
    QPainterPath path;
    const int corners = 9;
    for (int i = 0; i <= corners; ++i) {
        const double angle = 2 * Pi * i / corners;
        // The tenth point returns to the angle of the first but is not wobbled and draws no random
        // number, so each boulder takes nine draws.
        const double wobble = i == corners ? 1.0 : random.uniform(0.8, 1.1);
        const QPointF point = centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry) * wobble;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void drawFern(QPainter& painter, BoardRandom& random, QPointF root, double angle, double length) {
    const int leaflets = 14;
    QPointF point = root;
    double heading = angle;
    // The sign makes the stem curl towards the ground on either side: y grows downwards, so a
    // right-leaning stem needs a rising angle and a left-leaning one a falling angle. Over 14
    // steps it turns 0.28 to 0.7 radians.
    const double bend = random.uniform(0.02, 0.05) * (std::cos(angle) > 0 ? 1 : -1);
    const BoardColor green = BoardColor::hex(0x3E7A24).lift(random.uniform(-15, 25));
    for (int i = 0; i < leaflets; ++i) {
        const double t = double(i) / leaflets;
        const QPointF next =
            point + QPointF(std::cos(heading), std::sin(heading)) * length / leaflets;
        painter.setPen(QPen((green * 0.6).qcolor(), 1.4 * (1 - t) + 0.4));
        painter.drawLine(point, next);
        // Leaflets are short at the root, longest about halfway and shorter again at the tip: for
        // a length of 60, about 1.5, then 13.2, then 5.2.
        const double size = length * 0.22 * std::sin((1 - t) * Pi * 0.9 + 0.2);
        for (int side = -1; side <= 1; side += 2) {
            const double a = heading + side * 1.1;
            const QPointF tip = next + QPointF(std::cos(a), std::sin(a)) * size;
            const QPointF normal(-std::sin(a) * size * 0.22, std::cos(a) * size * 0.22);
            QPainterPath leaf(next);
            leaf.quadTo((next + tip) / 2 + normal, tip);
            leaf.quadTo((next + tip) / 2 - normal, next);
            painter.setPen(Qt::NoPen);
            painter.setBrush(green.lift(side * 12 + t * 30).qcolor());
            painter.drawPath(leaf);
        }
        point = next;
        heading += bend;
    }
}

// Branches reaching in from the top corners, each with a spray of leaves.
void drawHangingLeaves(QPainter& painter, BoardRandom& random, QPointF corner, double side) {
    for (int branch = 0; branch < 4; ++branch) {
        const QPointF start = corner + QPointF(0, random.uniform(0, 90));
        const QPointF end = start + QPointF(side * random.uniform(40, 80), random.uniform(10, 50));
        painter.setPen(QPen(QColor(58, 42, 28), 3 - branch * 0.5, Qt::SolidLine, Qt::RoundCap));
        // The previous branch leaves a leaf gradient as the brush, which would fill the area under
        // the twig's curve.
        painter.setBrush(Qt::NoBrush);
        QPainterPath twig(start);
        twig.quadTo((start + end) / 2 + QPointF(0, -12), end);
        painter.drawPath(twig);
        for (int i = 0; i < 18; ++i) {
            const QPointF at = twig.pointAtPercent(random.uniform(0.2, 1.0));
            // These angles have a positive sine, and y grows downwards, so the leaves hang down.
            const double angle = random.uniform(0.3, 2.8);
            const double length = random.uniform(9, 16);
            const QPointF tip = at + QPointF(std::cos(angle), std::sin(angle)) * length;
            const QPointF normal(-std::sin(angle) * length * 0.3, std::cos(angle) * length * 0.3);
            QPainterPath leaf(at);
            leaf.quadTo((at + tip) / 2 + normal, tip);
            leaf.quadTo((at + tip) / 2 - normal, at);
            const BoardColor green = BoardColor::hex(0x3A7A22).lift(random.uniform(-25, 35));
            QLinearGradient fill(at, tip);
            fill.setColorAt(0, (green * 0.7).qcolor());
            fill.setColorAt(1, green.lift(25).qcolor());
            painter.setPen(QPen((green * 0.5).qcolor(), 0.6));
            painter.setBrush(fill);
            painter.drawPath(leaf);
        }
    }
}

} // namespace

QImage BoardScenes::waterfall() {
    const BoardNoise noise(6);
    BoardPixels pixels;
    pixels.shade([&](int x, int y, BoardColor) { return waterfallPixel(noise, x, y); });
    BoardRandom random(606);
    const struct {
        QPointF centre;
        double rx, ry;
    } rocks[] = {{{30, 262}, 46, 30},  {{92, 300}, 38, 24},  {{292, 250}, 50, 34},
                 {{250, 306}, 34, 22}, {{120, 238}, 24, 12}, {{222, 236}, 26, 12},
                 {{0, 318}, 40, 30},   {{334, 296}, 30, 44}};
    for (const auto& rock : rocks)
        paintBoulder(pixels, noise, boulder(random, rock.centre, rock.rx, rock.ry));
    {
        // The inner scope ends this painter before addGrain works on the same image.
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        drawHangingLeaves(painter, random, QPointF(0, 0), 1);
        drawHangingLeaves(painter, random, QPointF(336, 0), -1);
        // Negative angles make the ferns on both banks grow upwards, mostly leaning in; the last
        // four ferns have positive angles and hang down the cliff.
        for (int i = 0; i < 7; ++i)
            drawFern(painter, random, QPointF(random.uniform(0, 60), random.uniform(230, 336)),
                     random.uniform(-1.3 * Pi / 2, -0.1), random.uniform(40, 70));
        for (int i = 0; i < 7; ++i)
            drawFern(painter, random, QPointF(random.uniform(276, 336), random.uniform(220, 336)),
                     random.uniform(-Pi + 0.1, -Pi / 2 * 0.8), random.uniform(40, 70));
        for (int i = 0; i < 4; ++i)
            drawFern(painter, random,
                     QPointF(i % 2 ? random.uniform(230, 300) : random.uniform(20, 100),
                             random.uniform(90, 150)),
                     random.uniform(0.4, 2.6), random.uniform(25, 40));
    }
    pixels.addGrain(66, 5, 8);
    return pixels.image();
}
