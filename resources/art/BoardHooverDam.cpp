/*
 * Paints a dam in a desert canyon. damPixel first sorts each pixel into sky, hills, rock, lake,
 * road, dam or river and shades it with noise; a QPainter then adds the towers, powerhouse, shrubs
 * and pylons, and grain finishes the picture. The curves for the canyon walls, crest and rim serve
 * both stages, so changing one moves the background and the objects placed on it together. Heights
 * are picture rows, with y growing downwards.
 */
#include "art/BoardNoise.h"
#include "art/BoardPixels.h"
#include "art/BoardRandom.h"
#include "art/BoardScenes.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr double MidX = 168;
// The powerhouse fills the rows from here to RiverTop, so moving either constant changes its
// height.
constexpr double DamBase = 246;  // where the face meets the powerhouse roof
constexpr double RiverTop = 292; // the tailrace begins below the powerhouse

// The canyon narrows from the rim down to the dam's foot, then opens toward us.
double canyonLeft(double y) {
    if (y < RiverTop)
        return 78 + (y - 60) * 0.30 + 2.5 * std::sin(y / 23.0);
    // The constant part repeats the upper branch's value at RiverTop, so the two stretches of wall
    // join there apart from the small sine wobble.
    return 78 + (RiverTop - 60) * 0.30 - (y - RiverTop) * 1.9;
}

double canyonRight(double y) {
    if (y < RiverTop)
        return 262 - (y - 60) * 0.28 + 2 * std::sin(y / 19.0 + 1);
    return 262 - (RiverTop - 60) * 0.28 + (y - RiverTop) * 1.7;
}

// The crest bows away from us, so its middle sits higher in the picture.
double crestY(double x) {
    // Gives row 86 in the middle and row 98 at 90 pixels to either side.
    const double t = (x - MidX) / 90.0;
    return 86 + 12 * t * t;
}

// The two waves add up to at most 16, which keeps the rim between rows 42 and 74. drawShrubs
// relies on this when it starts at row 80.
double rimY(double x) {
    return 58 + 10 * std::sin(x / 37.0) + 6 * std::sin(x / 13.0 + 2);
}

BoardColor skyColour(const BoardNoise& noise, double x, double y) {
    // damPixel asks for sky only above row 53, so this weight stays below 1.
    BoardColor sky = BoardColor::hex(0x3E78C4).mix(BoardColor::hex(0xBBD6EE), y / 60.0);
    // Warms the left side and cools the right: at x = 0 red gains about 13 and blue loses about
    // 17.
    sky = sky + BoardColor{-(x - 168) * 0.08, (x - 168) * 0.02, (x - 168) * 0.1};
    const double cloud = noise.fbm(x / 45.0, y / 14.0, 5);
    const double wisps = noise.fbm(x / 12.0 + 7, y / 6.0, 4);
    sky = sky * (0.88 + 0.24 * wisps);
    // Clouds begin at a noise value of 0.44; 0.54 gives a weight of 0.3. The cap of 0.85 lets some
    // blue through even the thickest cloud.
    return sky.mix(BoardColor{250, 250, 252}, std::clamp((cloud - 0.44) * 3, 0.0, 0.85));
}

BoardColor distantHills(const BoardNoise& noise, double x, double y) {
    const double shade = noise.fbm(x / 12.0, y / 6.0, 4);
    return BoardColor::hex(0x8A7A8C).mix(BoardColor::hex(0xB59A86), shade);
}

BoardColor lakeColour(const BoardNoise& noise, double x, double y) {
    // The noise is stretched far more across than down, which turns its blobs into flat ripple
    // lines.
    const double ripple = noise.fbm(x / 14.0, y / 1.2, 3);
    BoardColor water = BoardColor::hex(0x1F4E78).mix(BoardColor::hex(0x3C7EA8), ripple);
    if (ripple > 0.68)
        water = water.mix(BoardColor{220, 235, 245}, (ripple - 0.68) * 3);
    return water;
}

// Layered desert rock: strata bands, vertical joints, ledges, and light by side.
BoardColor rockColour(const BoardNoise& noise, double x, double y, bool sunlit, double edge) {
    // The same warp of up to 22 pixels bends both the strata and the ledges, so they stay
    // parallel.
    const double warp = noise.fbm(x / 40.0, y / 40.0, 3) * 22;
    // The fixed first coordinate makes the band depend on height alone, so a stratum keeps its
    // colour right across the wall.
    const double band = noise.fbm(3.5, (y + warp) / 9.0, 3);
    const double facets = noise.fbm(x / 11.0, y / 9.0, 5);
    const double joints = noise.ridged(x / 7.0, y / 45.0, 3);
    // Position within a 17-pixel ledge, from 0 at the top to 1. About the first 3 rows are lit and
    // the last 2 or 3 shaded.
    const double ledge = std::fmod(y + warp + 1000, 17.0) / 17.0;
    BoardColor rock = BoardColor::hex(0x6E3E26).mix(BoardColor::hex(0xC08A5E), band);
    rock = rock.mix(BoardColor::hex(0x4A2E22), std::clamp(facets - 0.45, 0.0, 1.0) * 1.5);
    rock = rock * (0.78 + 0.4 * facets);
    // Each ledge is lit on top and shaded underneath.
    rock = rock * (ledge < 0.18 ? 1.15 : (ledge > 0.85 ? 0.78 : 1.0));
    if (joints > 0.7)
        rock = rock * (1 - (joints - 0.7) * 1.6);
    // The inner faces of the gorge fall into shade near the dam.
    const double inner = std::exp(-edge / 30.0);
    if (sunlit)
        return rock * (1.1 - 0.25 * inner) + BoardColor{14, 6, 0};
    return rock.tint(BoardColor{170, 170, 205}) * (0.95 - 0.3 * inner);
}

BoardColor damColour(const BoardNoise& noise, double x, double y) {
    const double top = crestY(x);
    // Runs from 0 at the crest to 1 at DamBase, and beyond 1 in the rows below, most of which
    // drawPowerhouse paints over.
    const double depth = (y - top) / (DamBase - top);
    // The face curves away: lighter toward the left abutment, where the sun falls.
    const double across = (x - MidX) / 90.0;
    BoardColor face = BoardColor::hex(0xD8CDB8) * (1.0 - 0.3 * across - 0.18 * depth);
    // The dam was poured in blocks: each lift and column cured to its own shade.
    const double liftY = y - top * 0.6;
    const double lift = std::fmod(liftY, 9.0);
    // Columns narrow towards the foot, from 15 pixels at the crest to about 10.7 at DamBase. The
    // 500 keeps the value positive, since int() and fmod would otherwise mirror the pattern around
    // MidX.
    const double columnX = (x - MidX) * (1 + 0.4 * depth) + 500;
    const double block = noise.hash(int(columnX / 15.0), int(liftY / 9.0));
    face = face * (0.93 + 0.14 * block);
    if (lift < 1.0 || std::fmod(columnX, 15.0) < 0.8)
        face = face * 0.88;
    // Seep stains run down the face.
    const double streak = noise.fbm(x / 3.0, y / 60.0, 4);
    face = face * (0.88 + 0.2 * streak);
    face = face.mix(BoardColor::hex(0x8C8070), std::clamp((streak - 0.62) * 2.5, 0.0, 0.5));
    face = face * (0.92 + 0.12 * noise.fbm(x / 1.5, y / 1.5, 2));
    // A soft shadow where the face meets the canyon walls.
    const double edge = std::min(x - canyonLeft(y), canyonRight(y) - x);
    return face * (0.75 + 0.25 * std::clamp(edge / 10.0, 0.0, 1.0));
}

BoardColor riverColour(const BoardNoise& noise, double x, double y) {
    const double flow = noise.fbm(x / 20.0, y / 4.0, 4);
    const double sparkle = noise.fbm(x / 3.0, y / 1.4, 2);
    BoardColor water = BoardColor::hex(0x1E5A5A).mix(BoardColor::hex(0x4A9A8E), flow);
    // White water churns out of the turbines just below the powerhouse.
    const double churn = std::exp(-(y - RiverTop) / 16.0);
    const double foam = noise.fbm(x / 6.0, y / 4.0, 4);
    water = water.mix(BoardColor{235, 245, 240}, std::clamp(churn * (foam * 1.8 - 0.3), 0.0, 1.0));
    if (sparkle > 0.7)
        water = water.mix(BoardColor{230, 245, 245}, (sparkle - 0.7) * 2);
    return water;
}

// Runs from far to near, and each test relies on the earlier ones having returned. The lake test,
// for instance, only checks the crest, because sky, hills and canyon walls are already gone by
// then.
BoardColor damPixel(const BoardNoise& noise, int px, int py) {
    // Samples the curves at the pixel's centre.
    const double x = px + 0.5, y = py + 0.5;
    const double left = canyonLeft(y), right = canyonRight(y);
    const double rim = rimY(x);
    if (y < rim - 6 && y < 48 + 5 * noise.fbm(x / 20.0, 0, 3))
        return skyColour(noise, x, y);
    if (y < rim - 6)
        return distantHills(noise, x, y);
    if (x < left || x > right) {
        if (y < rim)
            return distantHills(noise, x, y) * 0.9;
        // The right wall is the sunlit one, and the last argument is the distance into the rock
        // from the gorge.
        return rockColour(noise, x, y, x > right, x < left ? left - x : x - right);
    }
    if (y < 70)
        return distantHills(noise, x, y) * 0.95;
    if (y < crestY(x) - 3)
        return lakeColour(noise, x, y);
    if (y < crestY(x))
        return BoardColor::hex(0xE8E2D4).lift(noise.hash(px, py) * 20 - 10); // the road deck
    if (y < RiverTop)
        return damColour(noise, x, y);
    return riverColour(noise, x, y);
}

void drawIntakeTowers(QPainter& painter) {
    const double towers[] = {MidX - 62, MidX - 38, MidX + 36, MidX + 60};
    for (double x : towers) {
        // Ends the tower just above the crest line, so it seems to stand in the lake behind the
        // road.
        const double base = crestY(x) - 2;
        const double top = base - 24;
        QLinearGradient body(x - 5, 0, x + 5, 0);
        body.setColorAt(0, QColor(238, 232, 218));
        body.setColorAt(1, QColor(150, 140, 124));
        painter.setPen(Qt::NoPen);
        painter.setBrush(body);
        painter.drawRect(QRectF(x - 5, top, 10, base - top));
        painter.setBrush(QColor(110, 100, 90));
        for (int w = 0; w < 3; ++w)
            painter.drawRect(QRectF(x - 1, top + 4 + w * 6, 2, 3.5));
        painter.setBrush(QColor(200, 192, 176));
        painter.drawRect(QRectF(x - 6.5, top - 3, 13, 3));
        painter.drawRect(QRectF(x - 3, top - 7, 6, 4));
    }
}

// The road along the crest: a parapet line and a row of lamp posts.
void drawParapet(QPainter& painter) {
    QPainterPath rail;
    for (double x = canyonLeft(90); x <= canyonRight(90); x += 2) {
        if (rail.isEmpty())
            rail.moveTo(x, crestY(x) + 1);
        else
            rail.lineTo(x, crestY(x) + 1);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 112, 100), 1.2));
    painter.drawPath(rail);
    // Lamp posts stand every 13 pixels and follow the crest. They are drawn after the towers and
    // so pass in front of them.
    for (double x = canyonLeft(90) + 8; x < canyonRight(90) - 4; x += 13) {
        const double y = crestY(x);
        painter.setPen(QPen(QColor(70, 66, 60), 0.9));
        painter.drawLine(QPointF(x, y), QPointF(x, y - 6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 236, 180));
        painter.drawEllipse(QPointF(x, y - 6.5), 1.2, 1.2);
    }
}

void drawPowerhouse(QPainter& painter, BoardRandom& random) {
    // Takes the canyon's width at the dam's foot, about 80 pixels, less 2 on each side.
    const double left = canyonLeft(DamBase) + 2, right = canyonRight(DamBase) - 2;
    const QRectF roof(left, DamBase, right - left, 12);
    QLinearGradient roofShade(0, roof.top(), 0, roof.bottom());
    roofShade.setColorAt(0, QColor(196, 188, 170));
    roofShade.setColorAt(1, QColor(150, 142, 126));
    painter.setPen(Qt::NoPen);
    painter.setBrush(roofShade);
    painter.drawRect(roof);
    // Transformers and vents on the roof.
    for (double x = left + 5; x < right - 8; x += 11) {
        painter.setBrush(QColor(70, 70, 74));
        painter.drawRect(QRectF(x, DamBase + 2, 6, 5));
        painter.setBrush(QColor(120, 120, 126));
        painter.drawRect(QRectF(x, DamBase + 2, 6, 1.5));
    }
    const QRectF wall(left - 4, DamBase + 12, right - left + 8, RiverTop - DamBase - 12);
    QLinearGradient wallShade(wall.left(), 0, wall.right(), 0);
    wallShade.setColorAt(0, QColor(232, 222, 200));
    wallShade.setColorAt(1, QColor(176, 164, 142));
    painter.setBrush(wallShade);
    painter.drawRect(wall);
    for (double x = wall.left() + 4; x < wall.right() - 4; x += 7) {
        // With the present constants this gives three rows of windows, at 262, 272 and 282. The
        // limit keeps the last row clear of the dark strip along the bottom.
        for (double y = wall.top() + 4; y < wall.bottom() - 8; y += 10) {
            // Each window takes one random draw, so a change in their number also rearranges the
            // shrubs drawn later.
            const int glow = random.between(30, 70);
            painter.setBrush(QColor(glow, glow + 6, glow + 14));
            painter.drawRect(QRectF(x, y, 3.5, 6));
        }
    }
    painter.setBrush(QColor(60, 54, 48));
    painter.drawRect(QRectF(wall.left(), wall.bottom() - 3, wall.width(), 3));
}

void drawPylon(QPainter& painter, double x, double base, double height) {
    painter.setPen(QPen(QColor(50, 46, 44), 1.1));
    painter.setBrush(Qt::NoBrush);
    const QPointF footL(x - 6, base), footR(x + 6, base), waist(x, base - height * 0.7);
    const QPointF top(x, base - height);
    painter.drawLine(footL, top);
    painter.drawLine(footR, top);
    // Each step adds a rung and a diagonal from the left leg to the right leg one step higher,
    // with t as the fraction of the way up.
    for (double t = 0.15; t < 0.9; t += 0.15) {
        const QPointF a = footL + (top - footL) * t;
        const QPointF b = footR + (top - footR) * t;
        painter.drawLine(a, b);
        painter.drawLine(a, footR + (top - footR) * (t + 0.15));
    }
    painter.drawLine(waist + QPointF(-10, 0), waist + QPointF(10, 0));
    painter.drawLine(top + QPointF(-7, 4), top + QPointF(7, 4));
}

void drawShrubs(QPainter& painter, BoardRandom& random) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 45; ++i) {
        // Starting below the lowest point of the rim keeps shrubs off the sky and hills; the
        // 4-pixel margins below keep them out of the gorge.
        const double y = random.uniform(80, 336);
        const bool leftSide = random.chance(0.5);
        const double x = leftSide ? random.uniform(0, canyonLeft(y) - 4)
                                  : random.uniform(canyonRight(y) + 4, 336);
        const double r = random.uniform(1.2, 2.6);
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawEllipse(QPointF(x + 1.2, y + 1.2), r * 1.2, r);
        painter.setBrush(BoardColor::hex(0x5E6A32).lift(random.uniform(-20, 25)).qcolor());
        painter.drawEllipse(QPointF(x, y), r * 1.2, r);
    }
}

} // namespace

QImage BoardScenes::hooverDam() {
    const BoardNoise noise(3);
    BoardPixels pixels;
    pixels.shade([&](int x, int y, BoardColor) { return damPixel(noise, x, y); });
    BoardRandom random(303);
    {
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        drawIntakeTowers(painter);
        drawParapet(painter);
        drawPowerhouse(painter, random);
        drawShrubs(painter, random);
        drawPylon(painter, 34, rimY(34) + 4, 42);
        drawPylon(painter, 300, rimY(300) + 4, 38);
        painter.setPen(QPen(QColor(40, 40, 40, 150), 0.7));
        // The cables start 2 pixels below the pylon tops: 4 - 42 + 2 = -36 here and 4 - 38 + 2 =
        // -32 for the other. Changing a pylon's base or height means changing its cable.
        painter.drawLine(QPointF(34, rimY(34) - 36), QPointF(canyonLeft(120), 120));
        painter.drawLine(QPointF(300, rimY(300) - 32), QPointF(canyonRight(130), 130));
    }
    pixels.addGrain(33, 6, 10);
    return pixels.image();
}
