/*
 * Builds a sunset ruin from back to front. A pixel pass lays down sky, hills and ground from
 * noise; then come cypresses, the far wall, the columns, the lintel across two of them, the
 * rubble, and last the birds and grass. Masonry is blended into the pixels directly, while the
 * finer shapes go through a painter that lives in its own short scope, so the two ways of drawing
 * take turns on one image. One random generator runs through the whole sequence, so adding or
 * moving a draw changes what follows it.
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
// The sky palette ends here, but the hills rise above this line and cover its last part.
constexpr double Horizon = 212;
constexpr double GroundLine = 262; // where the columns stand

BoardColor skyColour(const BoardNoise& noise, double x, double y) {
    // Runs from the top of the picture to the horizon, spaced by y / Horizon.
    const BoardColor stops[] = {BoardColor::hex(0x2A2F6A), BoardColor::hex(0x6A4C8C),
                                BoardColor::hex(0xD97A6C), BoardColor::hex(0xF6B968),
                                BoardColor::hex(0xFBE3A4)};
    BoardColor sky = paletteAt(stops, y / Horizon);
    // Long streaks of cloud, lit from below by the setting sun.
    const double cloud = noise.fbm(x / 70.0, y / 11.0, 5);
    // Clouds start where the noise passes 0.46 and thicken to a cap of 0.9, reached near 0.74, so
    // some sky colour still shows through the densest streak.
    const double amount = std::clamp((cloud - 0.46) * 3.2, 0.0, 0.9);
    // The second colour's weight is 1 at the top and 0 at the horizon, so low clouds glow orange
    // and high ones turn purple.
    const BoardColor lit =
        BoardColor::hex(0xFFC6A0).mix(BoardColor::hex(0x8E5A7E), 1 - y / Horizon);
    sky = sky.mix(lit * (0.8 + 0.4 * noise.fbm(x / 8.0, y / 4.0, 2)), amount);
    // Violet to the left, gold toward the sun, and a fine veil of high cloud.
    sky = sky + BoardColor{(x - 168) * 0.1, (x - 168) * 0.03, -(x - 168) * 0.1};
    const double veil = noise.fbm(x / 16.0 + 20, y / 5.0, 4);
    // Applied before the sun is mixed in, so the veil does not dim the disc.
    sky = sky * (0.8 + 0.4 * veil);
    // The sun, low and hazy, behind the colonnade.
    const double sun = std::hypot(x - 214, (y - 190) * 1.2);
    // The glow is full at (214, 190) and falls to about 37 percent 22 pixels to the side.
    // hillColour centres its haze on the same point, so move both together.
    sky = sky.mix(BoardColor{255, 246, 214}, std::exp(-sun / 22.0));
    return sky;
}

// Gives the ridge height for a column of pixels; the fixed second noise coordinate makes it depend
// on x alone. The pixel pass and drawCypresses both call it, which keeps the trees tied to the
// painted ridge.
double hillTop(const BoardNoise& noise, double x) {
    return Horizon - 26 * noise.fbm(x / 60.0, 2, 4) - 8;
}

BoardColor hillColour(const BoardNoise& noise, double x, double y) {
    const double trees = noise.fbm(x / 4.0, y / 4.0, 3);
    const double slopes = noise.fbm(x / 18.0, y / 10.0, 4);
    const double groves = noise.cells(x / 5.0, y / 3.5).nearest;
    BoardColor hill = BoardColor::hex(0x5A3E62).mix(BoardColor::hex(0xA07A84), slopes);
    // Dark woodland shows only where the noise is above 0.5, and never covers more than 70 percent
    // of the slope colour.
    hill = hill.mix(BoardColor::hex(0x3E3A4A), std::clamp((trees - 0.5) * 2.5, 0.0, 0.7));
    hill = hill * (0.85 + 0.25 * groves);
    // Haze thickens toward the sun.
    const double haze = std::exp(-std::hypot(x - 214, y - 190) / 60.0);
    return hill.mix(BoardColor{250, 200, 150}, haze * 0.6);
}

BoardColor groundColour(const BoardNoise& noise, double x, double y) {
    const double patches = noise.fbm(x / 30.0, y / 16.0, 4);
    // Noise squeezed far more across than down gives thin upright streaks that read as blades.
    const double blades = noise.fbm(x / 1.3, y / 5.0, 3);
    BoardColor grass = BoardColor::hex(0x5C6A2A).mix(BoardColor::hex(0xA8A04A), patches);
    grass = grass * (0.7 + 0.5 * blades);
    // Bare earth and paving show through in places.
    const double dirt = noise.fbm(x / 22.0 + 40, y / 12.0, 4);
    // Paving fades in from 0.55 and fully replaces the grass at about 0.72, so patches have
    // ragged, soft borders.
    if (dirt > 0.55) {
        const BoardNoise::Cell flag = noise.cells(x / 14.0, y / 7.0);
        BoardColor paving = BoardColor::hex(0xB89A7A).lift(flag.id * 30 - 15) *
                            (0.8 + 0.3 * noise.fbm(x / 3.0, y / 3.0, 2));
        // The nearest and second nearest distances are almost equal along the border between two
        // cells, so a small difference marks a joint.
        if (flag.second - flag.nearest < 0.1)
            paving = paving * 0.6;
        grass = grass.mix(paving, std::clamp((dirt - 0.55) * 6, 0.0, 1.0));
    }
    // Evening light: warm near the horizon, darker toward us.
    return grass * (1.05 - 0.35 * (y - Horizon) / (336 - Horizon)) + BoardColor{18, 8, 0};
}

// Weathered marble in the sunset light: warm where lit, violet in shade.
BoardColor marble(const BoardNoise& noise, double x, double y, double light) {
    const double vein = noise.ridged(x / 18.0 + 5, y / 30.0, 4);
    const double weather = noise.fbm(x / 6.0, y / 6.0, 4);
    BoardColor stone = BoardColor::hex(0xE6CDB0).mix(BoardColor::hex(0xA88C78), weather * 0.8);
    // Veins darken gradually from 0.75 upward; a value of 0.95 scales the stone by 0.76.
    stone = stone * (1 - std::max(0.0, vein - 0.75) * 1.2);
    // Both tints start from the same veined stone, so light moves the colour from violet shade at
    // 0 to warm sun at 1 without changing the pattern.
    const BoardColor shadow = stone.tint(BoardColor{120, 100, 150});
    const BoardColor lit = stone.tint(BoardColor{255, 226, 190});
    return shadow.mix(lit, light);
}

// One standing column, measured in picture pixels; its foot is GroundLine for each of them.
struct Column {
    double centre;
    double radius;
    double top; // top of the standing shaft (broken or capped)
    // Chooses a flat top with a capital; otherwise brokenTop gives the shaft a jagged end.
    bool capped;
};

double brokenTop(const BoardNoise& noise, const Column& column, double x) {
    if (column.capped)
        return column.top;
    // The centre serves as the second noise coordinate, so each broken column gets its own
    // outline.
    return column.top + 14 * noise.fbm(x / 5.0, column.centre, 3) +
           6 * std::fabs(std::sin((x - column.centre) / 5.0));
}

// Scans a box around the column and works out for each pixel how far inside the outline it lies.
// That distance gives soft edges, and the position across the shaft gives the light.
void paintColumn(BoardPixels& pixels, const BoardNoise& noise, const Column& column) {
    // The margin of 10 has to exceed the capital's overhang of 8, or its edges would be cut off.
    const int x0 = int(column.centre - column.radius - 10);
    const int x1 = int(column.centre + column.radius + 10);
    for (int py = int(column.top - 16); py < int(GroundLine + 8); ++py) {
        for (int px = x0; px <= x1; ++px) {
            // Lets a column hang over the picture's border.
            if (px < 0 || px >= BoardPixels::Size || py < 0 || py >= BoardPixels::Size)
                continue;
            const double x = px + 0.5, y = py + 0.5;
            // The shaft tapers a little; the base and capital are wider slabs.
            const double taper = 1 - 0.08 * (GroundLine - y) / (GroundLine - column.top);
            // The shaft narrows from its full radius at the ground to 92 percent at the top.
            double halfWidth = column.radius * taper;
            const bool plinth = y > GroundLine - 8;
            const bool capital = column.capped && y < column.top + 12;
            if (plinth)
                halfWidth = column.radius + 6;
            // The capital is a flat slab for 5 pixels, then slopes in by one pixel per row: with
            // radius 14 it is 22 wide on each side at the top and 19 at 8 pixels down.
            if (capital)
                halfWidth = y < column.top + 5 ? column.radius + 8
                                               : column.radius + 8 - (y - column.top - 5);
            const double dx = x - column.centre;
            const double inside = halfWidth - std::fabs(dx);
            const double top = column.capped ? column.top : brokenTop(noise, column, x);
            // Keeps half a pixel beyond the outline, because those pixels are still partly
            // covered.
            if (inside <= -0.5 || y < top - 0.5)
                continue;
            // A pixel centre exactly on the outline gets 0.5; the side and top shares are
            // multiplied so corners soften too.
            const double coverage =
                std::clamp(inside + 0.5, 0.0, 1.0) * std::clamp(y - top + 0.5, 0.0, 1.0);
            // The clamp is needed because edge pixels can lie just outside halfWidth, and asin
            // below is undefined beyond 1.
            const double u = std::clamp(dx / halfWidth, -1.0, 1.0);
            // Round shaft lit from the sun on the right, fluted in narrow grooves.
            double light = 0.5 + 0.5 * std::sin(u * Pi / 2 + 0.5);
            // asin turns the flat position into an angle round the shaft, so the flutes crowd
            // together toward the sides as they do on a real cylinder.
            if (!plinth && !capital)
                light *= 0.8 + 0.2 * std::fabs(std::sin(std::asin(u) * 7));
            // Replaces the round shading: slabs get one dark row in five, and otherwise brighten
            // from left to right.
            if (plinth || capital)
                light = std::fmod(y, 5.0) < 1 ? 0.25 : 0.4 + 0.4 * (u + 1) / 2;
            BoardColor colour = marble(noise, x, y, light);
            // Ivy and stains climb the lower shaft.
            const double ivy = noise.fbm(x / 4.0, y / 4.0 + column.centre, 3);
            const double reach = (y - column.top) / (GroundLine - column.top);
            // Reach is 0 at the top and 1 at the ground, so halfway up the noise must pass 0.9 for
            // ivy to show, but at the foot only 0.45.
            if (ivy * reach > 0.45)
                colour = colour.mix(BoardColor::hex(0x2E4A1C) * (0.7 + ivy * 0.6),
                                    std::clamp((ivy * reach - 0.45) * 6, 0.0, 0.95));
            pixels.blend(px, py, colour, coverage);
        }
    }
}

// Fills a path with marble under one even light, using a coverage mask so slanted edges stay
// smooth. A positive blocks value adds masonry joints of that row height; 0 leaves the stone
// plain.
void paintStonePath(BoardPixels& pixels, const BoardNoise& noise, const QPainterPath& path,
                    double light, double blocks) {
    const QImage mask = BoardPixels::coverage(path);
    // Clipping to the picture keeps the loops on pixels that the image has, even for paths that
    // run off it.
    const QRect box = path.boundingRect().toAlignedRect().intersected(QRect(0, 0, 336, 336));
    for (int py = box.top(); py <= box.bottom(); ++py)
        for (int px = box.left(); px <= box.right(); ++px) {
            const double w = BoardPixels::weight(mask, px, py);
            if (w <= 0)
                continue;
            BoardColor colour = marble(noise, px + 0.5, py + 0.5, light);
            if (blocks > 0) {
                const double row = std::fmod(py, blocks);
                // Odd rows shift by one block height, which is half a block's length, to give a
                // brick bond. With 8, pixel row 24 starts course 3 and is a joint, while row 20
                // lies inside course 2.
                const double shift = int(py / blocks) % 2 ? blocks : 0;
                const double column = std::fmod(px + shift + 400, blocks * 2);
                if (row < 1.2 || column < 1.2)
                    colour = colour * 0.62;
                else if (row < 3)
                    colour = colour * 1.08;
            }
            pixels.blend(px, py, colour, w);
        }
}

QPainterPath ruinedWall() {
    // A far wall with an arch, its top crumbled away in steps.
    QPainterPath wall;
    wall.moveTo(230, GroundLine - 20);
    wall.lineTo(230, 128);
    wall.lineTo(246, 128);
    wall.lineTo(246, 118);
    wall.lineTo(268, 118);
    wall.lineTo(268, 104);
    wall.lineTo(292, 104);
    wall.lineTo(292, 112);
    wall.lineTo(312, 112);
    wall.lineTo(312, 134);
    wall.lineTo(336, 134);
    wall.lineTo(336, GroundLine - 20);
    wall.closeSubpath();
    QPainterPath arch;
    arch.moveTo(258, GroundLine - 20);
    arch.lineTo(258, 170);
    // Starts at the left side and sweeps clockwise over the top to (302, 170), where the right
    // side begins.
    arch.arcTo(QRectF(258, 146, 44, 48), 180, -180);
    arch.lineTo(302, GroundLine - 20);
    arch.closeSubpath();
    // The arch is cut out of the wall, so the hills painted earlier show through it.
    return wall.subtracted(arch);
}

void paintEntablature(BoardPixels& pixels, const BoardNoise& noise) {
    // A lintel still spans the two standing columns, one end broken off.
    QPainterPath lintel;
    // The underside at 104 equals the top of the two capped columns in ruins(), and the ends reach
    // past both. Changing one height means changing the others.
    lintel.moveTo(84, 86);
    lintel.lineTo(176, 86);
    lintel.lineTo(181, 92);
    lintel.lineTo(176, 97);
    lintel.lineTo(182, 104);
    lintel.lineTo(84, 104);
    lintel.closeSubpath();
    paintStonePath(pixels, noise, lintel, 0.75, 0);
    QPainterPath cornice;
    cornice.moveTo(80, 78);
    cornice.lineTo(164, 78);
    cornice.lineTo(170, 82);
    cornice.lineTo(166, 86);
    cornice.lineTo(80, 86);
    cornice.closeSubpath();
    // Lighter than the lintel, so the two courses read as separate stones.
    paintStonePath(pixels, noise, cornice, 0.9, 0);
}

void drawDetails(QPainter& painter, BoardRandom& random) {
    // Dentils under the cornice and a shadow under the lintel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 50, 70, 150));
    // Gives 14 teeth, at 82 to 160, which stays within the cornice above.
    for (double x = 82; x < 164; x += 6)
        painter.drawRect(QRectF(x, 86, 3, 3));
    painter.setBrush(QColor(50, 30, 60, 90));
    // Follows the lintel's underside from 84 to 176, so it moves with that path.
    painter.drawRect(QRectF(84, 104, 92, 3));
    // Birds against the sky.
    painter.setPen(QPen(QColor(40, 30, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const QPointF at(random.uniform(20, 220), random.uniform(20, 70));
        const double s = random.uniform(3, 5);
        QPainterPath bird(at + QPointF(-s, -s * 0.3));
        bird.quadTo(at + QPointF(-s * 0.4, -s * 0.8), at);
        bird.quadTo(at + QPointF(s * 0.4, -s * 0.8), at + QPointF(s, -s * 0.3));
        painter.drawPath(bird);
    }
}

// Each stone gets its shadow first and its body second. The shadow's painter is closed before
// paintStonePath blends into the same image.
void drawRubble(BoardPixels& pixels, const BoardNoise& noise, BoardRandom& random) {
    // A fallen drum and scattered blocks in the grass.
    QPainterPath drum;
    drum.addRoundedRect(QRectF(172, 282, 70, 26), 4, 4);
    {
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 20, 30, 110));
        painter.drawEllipse(QRectF(170, 296, 84, 18));
    }
    paintStonePath(pixels, noise, drum, 0.55, 0);
    QPainterPath end;
    // The drum's cut face overlaps its right end and is lit at 0.95 against 0.55, which makes the
    // rounded box read as a cylinder.
    end.addEllipse(QRectF(234, 282, 14, 26));
    paintStonePath(pixels, noise, end, 0.95, 0);
    for (int i = 0; i < 9; ++i) {
        const double x = random.uniform(10, 320), y = random.uniform(272, 326);
        // Height follows width, so a block is always wider than it is tall.
        const double w = random.uniform(10, 24), h = w * random.uniform(0.45, 0.7);
        {
            QPainter painter(&pixels.image());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(30, 20, 30, 100));
            painter.drawEllipse(QRectF(x - 2, y + h - 4, w + 8, 7));
        }
        QPainterPath block;
        // The two lower corners share one level so the block sits flat, while the upper ones are
        // jittered to look broken.
        block.moveTo(x, y + h);
        block.lineTo(x + random.uniform(-2, 3), y + random.uniform(0, 3));
        block.lineTo(x + w * random.uniform(0.4, 0.7), y - random.uniform(0, 3));
        block.lineTo(x + w, y + random.uniform(0, 4));
        block.lineTo(x + w + random.uniform(-2, 2), y + h);
        block.closeSubpath();
        paintStonePath(pixels, noise, block, random.uniform(0.4, 0.9), 0);
    }
}

void drawCypresses(QPainter& painter, BoardRandom& random, const BoardNoise& noise) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double x = random.uniform(0, 336);
        const double base = GroundLine - 18;
        // Smaller y is higher, so the minimum guarantees a tree at least 20 pixels tall whatever
        // the ridge does.
        const double top = std::min(hillTop(noise, x) - random.uniform(6, 30), base - 20);
        const double w = random.uniform(4, 7);
        // Both ends share y = 0, so the shade runs purely across the tree, from dark on the left
        // to light on the right.
        QLinearGradient shade(x - w, 0, x + w, 0);
        shade.setColorAt(0, QColor(40, 44, 46));
        shade.setColorAt(1, QColor(92, 84, 70));
        painter.setBrush(shade);
        QPainterPath tree(QPointF(x, top));
        tree.cubicTo(QPointF(x + w * 1.2, top + (base - top) * 0.3), QPointF(x + w, base),
                     QPointF(x, base));
        tree.cubicTo(QPointF(x - w, base), QPointF(x - w * 1.2, top + (base - top) * 0.3),
                     QPointF(x, top));
        painter.drawPath(tree);
    }
}

void drawGrass(QPainter& painter, BoardRandom& random) {
    for (int i = 0; i < 700; ++i) {
        // Starting a little outside the picture lets blades lean in, so the grass does not thin
        // out at the sides.
        const double x = random.uniform(-4, 340);
        const double y = random.uniform(GroundLine - 4, 340);
        // Nearer blades grow longer: the factor is 0.83 at y = 258 and 1.24 at y = 340.
        const double length = random.uniform(4, 10) * (0.6 + (y - Horizon) / 200);
        const double lean = random.uniform(-0.5, 0.5);
        const BoardColor blade = BoardColor::hex(0x6E7A2E).lift(random.uniform(-30, 40));
        painter.setPen(
            QPen(blade.qcolor(210), random.uniform(0.6, 1.3), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, y), QPointF(x + lean * length, y - length));
    }
    // Poppies and daisies.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(random.uniform(0, 336), random.uniform(GroundLine + 4, 336));
        painter.setBrush(random.chance(0.5) ? QColor(214, 52, 40) : QColor(244, 238, 220));
        painter.drawEllipse(at, 1.8, 1.5);
        painter.setBrush(QColor(60, 40, 20));
        painter.drawEllipse(at, 0.6, 0.6);
    }
}

} // namespace

QImage BoardScenes::ruins() {
    const BoardNoise noise(5);
    BoardPixels pixels;
    pixels.shade([&](int px, int py, BoardColor) {
        const double x = px + 0.5, y = py + 0.5;
        // Ground is tested before hills and hills before sky, so the nearer layer wins. The noise
        // makes the ground's edge uneven.
        if (y >= GroundLine - 20 + 6 * noise.fbm(x / 30.0, 9, 3))
            return groundColour(noise, x, y);
        if (y >= hillTop(noise, x))
            return hillColour(noise, x, y);
        return skyColour(noise, x, y);
    });
    BoardRandom random(505);
    {
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        drawCypresses(painter, random, noise);
    }
    paintStonePath(pixels, noise, ruinedWall(), 0.6, 8);
    // The two capped columns carry the lintel, so their centres and tops must agree with
    // paintEntablature.
    const Column columns[] = {{30, 14, 150, false},
                              {96, 14, 104, true},
                              {164, 14, 104, true},
                              {230, 13, 180, false},
                              {296, 13, 132, false}};
    for (const Column& column : columns)
        paintColumn(pixels, noise, column);
    // Has to follow the columns so that it rests over their capitals, and precede drawDetails,
    // which puts the teeth and shadow on it.
    paintEntablature(pixels, noise);
    drawRubble(pixels, noise, random);
    {
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        drawDetails(painter, random);
        drawGrass(painter, random);
    }
    pixels.addGrain(55, 6, 10);
    return pixels.image();
}
