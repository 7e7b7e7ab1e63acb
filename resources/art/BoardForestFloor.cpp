/*
 * Paints a woodland floor in three passes: noise shades each pixel as soil and moss, a QPainter
 * lays objects over that from the ground up, and grain goes over the result. Later objects cover
 * earlier ones, so the call order in forestFloor is the layering. The draw functions share one
 * BoardRandom, so an extra draw in one of them changes what the later ones receive. They also
 * share the painter, and those that move or turn it save and restore its state.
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

// drawLeaf picks an index from 0 to 8, which matches these nine entries, so its range must change
// whenever the list grows or shrinks.
const BoardColor leafColours[] = {
    BoardColor::hex(0xB8471E), BoardColor::hex(0xD9822B), BoardColor::hex(0xE3B23C),
    BoardColor::hex(0x8C3B1F), BoardColor::hex(0x7A5A2A), BoardColor::hex(0xA3A13A),
    BoardColor::hex(0x5E7A2E), BoardColor::hex(0xC7602A), BoardColor::hex(0x9E2F1C),
};

// Dark humus with crumbs, and moss growing over it in patches.
BoardColor groundColour(const BoardNoise& noise, int x, int y) {
    const double soil = noise.fbm(x / 18.0, y / 18.0, 4);
    // Cells are 3.5 pixels wide. The brightness factor is 0.75 at a feature point and rises with
    // distance, to 1.1 at distance 1, so the points become dark pits between lighter crumbs.
    const double crumbs = noise.cells(x / 3.5, y / 3.5).nearest;
    BoardColor ground = BoardColor::hex(0x3A2616).mix(BoardColor::hex(0x6B4A2B), soil);
    ground = ground * (0.75 + 0.35 * crumbs);
    const double mossField = noise.fbm(x / 55.0 + 7, y / 55.0 + 3, 4);
    // The steep slope gives moss patches a narrow border: a field of 0.48 or less is bare soil,
    // 0.55 gives a weight of 0.49, and from about 0.62 the moss covers fully.
    const double moss = std::clamp((mossField - 0.48) * 7, 0.0, 1.0);
    if (moss > 0) {
        const double tufts = noise.fbm(x / 2.5, y / 2.5, 2);
        const double clumps = noise.cells(x / 6.0, y / 6.0).nearest;
        BoardColor green = BoardColor::hex(0x2F4A12).mix(BoardColor::hex(0x8DAA2E), tufts);
        // Cell distances can pass 1, and the even power keeps the weight from going negative
        // there. It also holds the yellow tips to the middle of a clump: 0.7 at distance 0, but
        // only about 0.04 at 0.5.
        green = green.mix(BoardColor::hex(0xB9C94A), std::pow(1 - clumps, 4) * 0.7);
        green = green * (0.7 + 0.4 * (1 - clumps));
        ground = ground.mix(green, moss);
    }
    return ground;
}

// Sets only the brush, so it relies on the caller having chosen Qt::NoPen; with a pen active every
// stone would get an outline.
void drawPebbles(QPainter& painter, BoardRandom& random) {
    for (int i = 0; i < 26; ++i) {
        const QPointF centre(random.uniform(0, 336), random.uniform(0, 336));
        const double rx = random.uniform(2.5, 7), ry = rx * random.uniform(0.6, 0.95);
        const BoardColor stone = BoardColor::hex(0x8A8478).lift(random.uniform(-30, 25));
        painter.save();
        // Working around the origin of a moved and turned frame makes the shadow, the highlight
        // and the stone rotate together.
        painter.translate(centre);
        painter.rotate(random.uniform(0, 180));
        painter.setBrush(QColor(0, 0, 0, 90));
        painter.drawEllipse(QPointF(1.2, 1.5), rx, ry);
        QRadialGradient fill(-rx * 0.35, -ry * 0.4, rx * 1.4);
        fill.setColorAt(0, stone.lift(50).qcolor());
        fill.setColorAt(1, (stone * 0.6).qcolor());
        painter.setBrush(fill);
        painter.drawEllipse(QPointF(0, 0), rx, ry);
        painter.restore();
    }
}

void drawNeedles(QPainter& painter, BoardRandom& random) {
    for (int i = 0; i < 420; ++i) {
        // Starting points reach 5 pixels past the picture's edges, so needles also cross the
        // border instead of thinning out next to it.
        const QPointF from(random.uniform(-5, 341), random.uniform(-5, 341));
        const double angle = random.uniform(0, 2 * Pi), length = random.uniform(5, 14);
        const BoardColor colour = BoardColor::hex(0xA0672E).lift(random.uniform(-40, 40));
        // This pen stays on the painter after the loop, so whatever is drawn next has to set its
        // own.
        painter.setPen(
            QPen(colour.qcolor(220), random.uniform(0.7, 1.3), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, from + QPointF(std::cos(angle), std::sin(angle)) * length);
    }
}

// Draws one crooked twig, then calls itself for two thinner forks until depth runs out. Depth 2
// gives 1 + 2 + 4 = 7 strokes of wood, with widths such as 4, 2.4 and 1.44. The parent is finished
// before its forks, so they and their shadows lie on top of it.
void drawTwig(QPainter& painter, BoardRandom& random, QPointF from, double angle, double length,
              double width, int depth) {
    QPainterPath path(from);
    QPointF point = from;
    const int segments = 6;
    for (int s = 0; s < segments; ++s) {
        // The heading drifts by up to 0.25 radians per segment. The forks below start from its
        // final value, so they lean away from the direction in which the twig ended.
        angle += random.uniform(-0.25, 0.25);
        point += QPointF(std::cos(angle), std::sin(angle)) * (length / segments);
        path.lineTo(point);
    }
    const BoardColor bark = BoardColor::hex(0x5A3D22).lift(random.uniform(-15, 20));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 100), width + 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path.translated(1.5, 2));
    painter.setPen(QPen(bark.qcolor(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    // The highlight is the same path moved up and left by a fifth of the width. Its floor of 0.6
    // takes over for twigs thinner than 2 pixels, whose highlight would otherwise almost vanish.
    painter.setPen(
        QPen(bark.lift(45).qcolor(170), std::max(0.6, width * 0.3), Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path.translated(-width * 0.2, -width * 0.2));
    if (depth <= 0)
        return;
    for (int b = 0; b < 2; ++b) {
        const double t = random.uniform(0.3, 0.8);
        // pointAtPercent takes a fraction from 0 to 1, so forks leave between 30% and 80% of the
        // way along.
        const QPointF fork = path.pointAtPercent(t);
        const double side = random.chance(0.5) ? 1 : -1;
        drawTwig(painter, random, fork, angle + side * random.uniform(0.5, 0.9),
                 length * random.uniform(0.3, 0.5), width * 0.6, depth - 1);
    }
}

QPainterPath leafOutline(double length, double width, bool lobed) {
    QPainterPath path(QPointF(0, 0));
    if (!lobed) {
        path.cubicTo(QPointF(length * 0.25, -width), QPointF(length * 0.75, -width * 0.8),
                     QPointF(length, 0));
        path.cubicTo(QPointF(length * 0.75, width * 0.8), QPointF(length * 0.25, width),
                     QPointF(0, 0));
        return path;
    }
    // Oak-like: wavy edges made of bumps along each side.
    const int lobes = 4;
    // Each side is its own subpath, closed along the midrib. The halves meet at y = 0 without
    // overlapping, so the default odd-even fill leaves no hole.
    for (int side = -1; side <= 1; side += 2) {
        QPointF last(0, 0);
        path.moveTo(last);
        for (int i = 1; i <= lobes; ++i) {
            const double t = double(i) / lobes;
            // The sine makes the lobes largest in the middle and brings the edge back to the
            // midrib at the tip. For i = 1, t is 0.25 and the envelope 0.71 of the width, so the
            // notch sits a quarter along at about 0.39 of the width.
            const double envelope = std::sin(t * Pi) * width;
            const QPointF tip(length * (t - 0.5 / lobes), side * envelope * 1.15);
            const QPointF notch(length * t, side * envelope * 0.55);
            path.quadTo(tip, notch);
        }
        path.lineTo(length, 0);
        path.lineTo(0, 0);
    }
    return path;
}

void drawLeaf(QPainter& painter, BoardRandom& random) {
    const QPointF centre(random.uniform(-10, 346), random.uniform(-10, 346));
    const double length = random.uniform(22, 46);
    const double width = length * random.uniform(0.22, 0.36);
    const bool lobed = random.chance(0.3);
    const BoardColor base = leafColours[random.between(0, 8)].lift(random.uniform(-18, 18));
    const BoardColor edge = base.mix(BoardColor::hex(0x4A2A12), random.uniform(0.2, 0.6));
    const QPainterPath outline = leafOutline(length, width, lobed);

    painter.save();
    painter.translate(centre);
    painter.rotate(random.uniform(0, 360));
    // Applied after the rotation, this shift puts the leaf's middle on the centre, so it turns
    // about its middle and not its stalk.
    painter.translate(-length / 2, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawPath(outline.translated(2, 2.5));
    QLinearGradient fill(0, -width, length * 0.3, width);
    fill.setColorAt(0, base.lift(25).qcolor());
    fill.setColorAt(0.6, base.qcolor());
    fill.setColorAt(1, edge.qcolor());
    painter.setBrush(fill);
    painter.drawPath(outline);
    // Spots of decay on some leaves.
    painter.setClipPath(outline);
    const int spots = random.between(0, 4);
    for (int s = 0; s < spots; ++s) {
        painter.setBrush(BoardColor::hex(0x3B2412).qcolor(random.between(70, 150)));
        painter.drawEllipse(QPointF(random.uniform(0, length), random.uniform(-width, width) * 0.5),
                            random.uniform(1, 3.5), random.uniform(1, 3));
    }
    // Midrib and side veins.
    const QColor vein = base.lift(-45).qcolor(150);
    painter.setPen(QPen(vein, 1.1));
    painter.drawLine(QPointF(-4, 0), QPointF(length * 0.95, 0));
    painter.setPen(QPen(vein, 0.6));
    for (int v = 1; v <= 5; ++v) {
        const double x = length * v / 6.5;
        painter.drawLine(QPointF(x, 0), QPointF(x + width * 0.7, -width * 0.75));
        painter.drawLine(QPointF(x, 0), QPointF(x + width * 0.7, width * 0.75));
    }
    // The stalk runs to x = -5, outside the outline, so clipping has to end before it is drawn.
    painter.setClipping(false);
    painter.setPen(QPen(base.lift(-50).qcolor(), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, 0), QPointF(-5, 0.6));
    painter.restore();
}

// The foot is the origin and the mushroom grows towards negative y. capW is half the cap's width,
// so at scale 1.5 the cap spans 48 pixels. Red caps take extra random draws for their spots, so
// changing the flag alters everything painted afterwards.
void drawMushroom(QPainter& painter, BoardRandom& random, QPointF foot, double scale, bool red) {
    const double capW = 16 * scale, capH = 10 * scale, stemW = 4.5 * scale, stemH = 13 * scale;
    painter.save();
    painter.translate(foot);
    painter.rotate(random.uniform(-12, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(QPointF(4 * scale, 0), capW * 0.9, capH * 0.35);
    QLinearGradient stem(-stemW, 0, stemW, 0);
    stem.setColorAt(0, QColor(238, 228, 205));
    stem.setColorAt(1, QColor(168, 150, 120));
    painter.setBrush(stem);
    QPainterPath stemPath;
    stemPath.moveTo(-stemW * 0.8, 0);
    stemPath.quadTo(-stemW * 0.4, -stemH * 0.5, -stemW * 0.55, -stemH);
    stemPath.lineTo(stemW * 0.55, -stemH);
    stemPath.quadTo(stemW * 0.4, -stemH * 0.5, stemW * 0.8, 0);
    stemPath.closeSubpath();
    painter.drawPath(stemPath);
    // Gills under the cap.
    painter.setBrush(QColor(200, 178, 150));
    // Drawn before the cap, which hides the upper part. The cap's lower edge sags by 0.125 of capH
    // and this ellipse reaches 0.3, so a strip of gills stays visible.
    painter.drawEllipse(QPointF(0, -stemH), capW, capH * 0.3);
    const BoardColor capColour = red ? BoardColor::hex(0xC0281C) : BoardColor::hex(0x9A6434);
    QRadialGradient cap(-capW * 0.3, -stemH - capH * 0.8, capW * 1.3);
    cap.setColorAt(0, capColour.lift(70).qcolor());
    cap.setColorAt(0.5, capColour.qcolor());
    cap.setColorAt(1, (capColour * 0.5).qcolor());
    painter.setBrush(cap);
    QPainterPath capPath;
    capPath.moveTo(-capW, -stemH);
    capPath.cubicTo(-capW, -stemH - capH * 1.5, capW, -stemH - capH * 1.5, capW, -stemH);
    capPath.quadTo(0, -stemH + capH * 0.25, -capW, -stemH);
    painter.drawPath(capPath);
    if (red) {
        painter.setBrush(QColor(250, 245, 230, 235));
        for (int s = 0; s < 7; ++s) {
            const double sx = random.uniform(-0.75, 0.75) * capW;
            // The height range shrinks towards the rim to keep spots on the dome: halfway out, a
            // spot rises at most 0.425 of capH instead of 0.85.
            const double sy =
                -stemH - capH * random.uniform(0.2, 0.85) * (1 - std::fabs(sx) / capW);
            painter.drawEllipse(QPointF(sx, sy), 1.3 * scale, 1.0 * scale);
        }
    }
    painter.restore();
}

void drawAcorn(QPainter& painter, BoardRandom& random) {
    painter.save();
    painter.translate(random.uniform(10, 326), random.uniform(10, 326));
    painter.rotate(random.uniform(0, 360));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(QPointF(1.5, 2), 5, 7);
    QRadialGradient nut(-2, -1, 9);
    nut.setColorAt(0, QColor(214, 160, 80));
    nut.setColorAt(1, QColor(120, 72, 28));
    painter.setBrush(nut);
    painter.drawEllipse(QPointF(0, 1.5), 4.5, 6.5);
    painter.setBrush(QColor(92, 70, 44));
    // Qt measures these angles in sixteenths of a degree, so this is the upper half of the
    // ellipse, a cup with its flat edge at y = -2.
    painter.drawChord(QRectF(-5.5, -6.5, 11, 9), 0, 180 * 16);
    painter.setPen(QPen(QColor(60, 44, 26), 0.7));
    for (int i = -4; i <= 4; i += 2)
        painter.drawPoint(QPointF(i, -4));
    painter.restore();
}

} // namespace

QImage BoardScenes::forestFloor() {
    const BoardNoise noise(2);
    BoardPixels pixels;
    pixels.shade([&](int x, int y, BoardColor) { return groundColour(noise, x, y); });

    BoardRandom random(202);
    {
        // The painter lives in its own block so that painting has ended before addGrain writes to
        // the same image directly.
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        drawPebbles(painter, random);
        drawNeedles(painter, random);
        // The leaves come in two batches with the twigs between them, so the twigs look partly
        // buried.
        for (int i = 0; i < 34; ++i)
            drawLeaf(painter, random);
        for (int t = 0; t < 5; ++t)
            drawTwig(painter, random, QPointF(random.uniform(0, 336), random.uniform(0, 336)),
                     random.uniform(0, 2 * Pi), random.uniform(80, 150), random.uniform(3, 5), 2);
        for (int i = 0; i < 46; ++i)
            drawLeaf(painter, random);
        for (int i = 0; i < 6; ++i)
            drawAcorn(painter, random);
        const QPointF clusters[] = {{88, 250}, {250, 110}, {270, 292}};
        // The middle cluster, c = 1, gets brown caps and the other two get red ones.
        for (int c = 0; c < 3; ++c) {
            const int count = random.between(2, 3);
            for (int m = 0; m < count; ++m)
                drawMushroom(painter, random,
                             clusters[c] + QPointF(random.uniform(-18, 18), random.uniform(-8, 8)),
                             random.uniform(1.2, 1.9), c != 1);
        }
    }
    // Comes last so that the grain covers the painted objects as well as the ground and ties them
    // together.
    pixels.addGrain(22, 6, 9);
    return pixels.image();
}
