/*
 * Paints the dragon picture from back to front onto one pixel buffer: sky, far wing, near wing,
 * horns and spines, scaled body, then belly and face. Membranes and scales turn a painter path
 * into a coverage mask and colour it pixel by pixel, while bones, teeth and the eye are drawn
 * directly with QPainter. The neck curve and the head transform are shared frames: outlines and
 * details are both placed by them, so changing either carries its details along. Wings, trunk and
 * tail use fixed picture coordinates and do not follow.
 */
#include "art/BoardNoise.h"
#include "art/BoardPixels.h"
#include "art/BoardRandom.h"
#include "art/BoardScenes.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Where the head's own origin lands in the picture. The neck's first point, (168, 150), is a
// separate constant in neckAt, so moving the head alone would pull it off the neck.
const QPointF HeadAt(150, 136);
constexpr double HeadTilt = -8; // degrees; the head is raised a little

BoardColor skyColour(const BoardNoise& noise, double x, double y) {
    // Smoke and fire: rolling clouds lit from below.
    const double warp = noise.fbm(x / 50.0, y / 50.0, 3) * 2;
    const double smoke = noise.fbm(x / 38.0 + warp, y / 30.0, 5);
    const BoardColor stops[] = {BoardColor::hex(0x1A0A10), BoardColor::hex(0x5A1616),
                                BoardColor::hex(0xB8401A), BoardColor::hex(0xF29A30),
                                BoardColor::hex(0xFFE08A)};
    // The y term adds nothing at the top row and about 0.45 at the bottom, so smoke of 0.5 gives
    // heat 0.35 up high, a dull red, and 0.8 down low, a bright orange.
    const double heat = std::clamp(smoke * 0.9 + y / 336.0 * 0.45 - 0.1, 0.0, 1.0);
    BoardColor sky = paletteAt(stops, heat);
    sky = sky * (0.85 + 0.3 * noise.fbm(x / 6.0, y / 6.0, 2));
    if (noise.hash(int(x), int(y)) > 0.996)
        sky = sky.mix(BoardColor{255, 230, 150}, 0.9); // embers
    return sky;
}

// A local frame on the neck's centre line. Outline, spines and belly plates are all offset along
// these vectors, so they keep to the neck when the curve changes.
struct NeckPoint {
    QPointF centre;
    QPointF along; // unit tangent, from the head toward the body
    QPointF back;  // unit normal toward the spine (up and right)
    double width;  // half the neck's thickness
};

// The neck runs along a cubic curve from the back of the head to the chest.
NeckPoint neckAt(double t) {
    const QPointF p0(168, 150), p1(236, 150), p2(214, 262), p3(292, 300);
    const double u = 1 - t;
    const QPointF point =
        p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    // The derivative of the cubic above. Its x part is 204u² - 132ut + 234t², which stays positive
    // for these control points, so the length divided by below is never zero and the normal always
    // points upward.
    const QPointF tangent =
        (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
    const double length = std::hypot(tangent.x(), tangent.y());
    const QPointF along = tangent / length;
    // Turning the tangent a quarter gives the spine side. At t = 0.5 the centre is about (226,
    // 211), back is about (0.93, -0.36) and the half width is 32.5; it grows from 24 at the head
    // to 58 at the chest.
    return {point, along, QPointF(along.y(), -along.x()), 24 + 34 * t * t};
}

QPainterPath neckPath() {
    std::vector<QPointF> left, right;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const NeckPoint at = neckAt(double(i) / steps);
        left.push_back(at.centre + at.back * at.width);
        right.push_back(at.centre - at.back * at.width);
    }
    QPainterPath path(left.front());
    for (const QPointF& p : left)
        path.lineTo(p);
    // The second side is walked backwards, from chest to head, so the outline goes round once; in
    // forward order the closing edges would cross the neck.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        path.lineTo(*it);
    path.closeSubpath();
    return path;
}

QPainterPath bodyPath() {
    QPainterPath body;
    body.addEllipse(QPointF(300, 318), 80, 58);
    // The tail sweeps along the bottom and curls up at the left.
    QPainterPath tail;
    // The tail both starts and ends at x = 250, inside the body's ellipse, so the union leaves no
    // gap at its root.
    tail.moveTo(250, 300);
    tail.cubicTo(180, 318, 120, 340, 70, 318);
    tail.cubicTo(40, 304, 36, 282, 50, 272);
    tail.cubicTo(46, 290, 60, 306, 84, 308);
    tail.cubicTo(130, 312, 190, 296, 250, 280);
    tail.closeSubpath();
    // Spade at the tail's tip.
    QPainterPath spade;
    spade.moveTo(52, 274);
    spade.lineTo(34, 262);
    spade.lineTo(50, 244);
    spade.lineTo(64, 262);
    spade.closeSubpath();
    // United rather than added as subpaths: a painter path fills odd-even by default, so places
    // where the parts overlap would become holes.
    return body.united(tail).united(spade);
}

QTransform headTransform() {
    QTransform transform;
    // Qt applies the later call to the points first: a point is turned about the head's origin and
    // then moved to HeadAt. Swapping the calls would swing the head around the picture's corner.
    transform.translate(HeadAt.x(), HeadAt.y());
    transform.rotate(HeadTilt);
    return transform;
}

// Skull and snout, facing left; the origin is the back of the skull.
QPainterPath headPath() {
    QPainterPath head;
    head.moveTo(18, -22);
    head.cubicTo(0, -34, -26, -34, -40, -26);   // crown to brow
    head.cubicTo(-56, -20, -72, -18, -92, -12); // along the snout
    head.cubicTo(-100, -9, -102, -2, -96, 2);   // nose tip
    // The outline cuts in to the corner of the mouth and back out, leaving the open mouth outside
    // the scaled skin. mouthPath follows this notch to within about a unit, so a change here needs
    // the same change there.
    head.lineTo(-34, 8);                        // upper jaw line
    head.lineTo(-22, 10);                       // corner of the mouth
    head.lineTo(-86, 34);                       // lower jaw, open
    head.cubicTo(-92, 38, -90, 44, -80, 44);
    head.cubicTo(-50, 42, -20, 38, 10, 34); // under the jaw to the throat
    head.cubicTo(26, 26, 30, 0, 18, -22);
    head.closeSubpath();
    return headTransform().map(head);
}

QPainterPath mouthPath() {
    QPainterPath mouth;
    mouth.moveTo(-94, 3);
    mouth.lineTo(-34, 9);
    mouth.lineTo(-22, 11);
    mouth.lineTo(-84, 33);
    mouth.closeSubpath();
    return headTransform().map(mouth);
}

// Needs at least one tip, since the first and last are read unchecked. Tips may lie outside the
// picture; the wing then simply runs off the edge.
QPainterPath wingPath(QPointF root, QPointF wrist, const std::vector<QPointF>& tips) {
    QPainterPath wing(root);
    wing.lineTo(wrist);
    wing.lineTo(tips.front());
    for (size_t i = 1; i < tips.size(); ++i) {
        // The membrane sags between the finger tips toward the wrist.
        const QPointF mid = (tips[i - 1] + tips[i]) / 2;
        // For the far wing's tips (40, 40) and (60, 8), the midpoint (50, 24) is pulled 35% of the
        // way to the wrist (150, 64), giving control point (85, 38). The curve itself sags half as
        // far.
        wing.quadTo(mid + (wrist - mid) * 0.35, tips[i]);
    }
    wing.quadTo((tips.back() + root) / 2 + QPointF(10, 10), root);
    wing.closeSubpath();
    return wing;
}

// Box blur of a coverage mask, used as a height field for rounded shading.
// Running sums keep it cheap; two passes each way make it nearly a Gaussian.
std::vector<double> blurred(const QImage& mask, int radius) {
    const int n = BoardPixels::Size;
    std::vector<double> field(size_t(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            field[size_t(y * n + x)] = BoardPixels::weight(mask, x, y);
    std::vector<double> line(static_cast<size_t>(n), 0.0);
    // Blurs one row or column in place through the accessor it is given, at a cost per pixel that
    // does not depend on the radius.
    auto blurLine = [&](auto at) {
        // The window still needs original values after their places in the field have been
        // overwritten, so the line is copied first.
        for (int i = 0; i < n; ++i)
            line[size_t(i)] = at(i);
        double sum = 0;
        // The sum starts as the window centred on pixel 0. Indexes past either end repeat the edge
        // pixel, so a shape cut off by the picture's border does not appear to slope down there.
        for (int k = -radius; k <= radius; ++k)
            sum += line[size_t(std::clamp(k, 0, n - 1))];
        for (int i = 0; i < n; ++i) {
            at(i) = sum / (2 * radius + 1);
            // Moves the window on by one: with radius 9, after writing pixel 20 it takes in pixel
            // 30 and drops pixel 11, keeping 19 values.
            sum += line[size_t(std::min(i + radius + 1, n - 1))] -
                   line[size_t(std::max(i - radius, 0))];
        }
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < n; ++y)
            blurLine([&](int x) -> double& { return field[size_t(y * n + x)]; });
        for (int x = 0; x < n; ++x)
            blurLine([&](int y) -> double& { return field[size_t(y * n + x)]; });
    }
    return field;
}

// Colours the masked area as a rounded, scaly skin. The mask decides which pixels are painted and
// how strongly; the height field, a blurred copy of the same mask, supplies only the shading.
void paintScales(BoardPixels& pixels, const BoardNoise& noise, const QImage& mask,
                 const std::vector<double>& height, BoardColor dark, BoardColor light,
                 double scaleSize) {
    const int n = BoardPixels::Size;
    auto h = [&](int x, int y) {
        return height[size_t(std::clamp(y, 0, n - 1) * n + std::clamp(x, 0, n - 1))];
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double w = BoardPixels::weight(mask, x, y);
            if (w <= 0)
                continue;
            // Rounded form: light from the fire at the lower left and from above.
            const double nx = (h(x + 2, y) - h(x - 2, y)) * 6;
            const double ny = (h(x, y + 2) - h(x, y - 2)) * 6;
            // A positive nx means the form rises to the right, so left flanks brighten; a negative
            // ny brightens undersides. Flat skin at height 1 gives 0.85, while a long straight
            // edge reaches the upper limit on the left and the lower one on top.
            const double facing = std::clamp(0.35 + nx * 0.7 - ny * 0.9 + h(x, y) * 0.5, 0.02, 1.0);
            // Overlapping scales: staggered rows, each scale lit at its top.
            const double size = scaleSize * (0.8 + 0.5 * y / n);
            const double sx = x / size + noise.fbm(x / 30.0, y / 30.0, 2) * 1.5;
            const double sy = y / (size * 0.8) + noise.fbm(x / 30.0 + 9, y / 30.0, 2) * 1.5;
            const int row = int(std::floor(sy));
            // Odd rows shift by half a scale. The remainder is -1 for a negative odd row, which
            // still counts as true, so the stagger holds if noise pushes sy below zero.
            const double cx = sx + (row % 2 ? 0.5 : 0);
            const double fx = cx - std::floor(cx) - 0.5, fy = sy - row;
            // Distance from a point near the top of the scale. There the factor below is about
            // 1.1; at fx = 0, fy = 0.9 the distance is 0.75, the shine is gone and the dark gap
            // brings it to 0.33.
            const double inScale = std::sqrt(fx * fx * 1.4 + (fy - 0.15) * (fy - 0.15));
            const double shine = std::clamp(1 - inScale * 1.5, 0.0, 1.0);
            double scale = 0.6 + 0.55 * shine * (1 - fy * 0.6);
            if (inScale > 0.62)
                scale *= 0.55;
            const double mottle = noise.fbm(x / 14.0, y / 14.0, 3);
            BoardColor colour = dark.mix(light, facing + mottle * 0.3 - 0.15) * scale;
            colour = colour + BoardColor{40, 30, -10} * (mottle - 0.5);
            // Rim light from the glowing sky behind.
            const double rim = std::clamp(1 - h(x, y) * 2.2, 0.0, 1.0);
            colour = colour + BoardColor{255, 130, 40} * (rim * rim * 0.6);
            pixels.blend(x, y, colour, w);
        }
}

void paintWing(BoardPixels& pixels, const BoardNoise& noise, const QPainterPath& path,
               QPointF wrist, double shade) {
    const QImage mask = BoardPixels::coverage(path);
    for (int y = 0; y < BoardPixels::Size; ++y)
        for (int x = 0; x < BoardPixels::Size; ++x) {
            const double w = BoardPixels::weight(mask, x, y);
            if (w <= 0)
                continue;
            // Leathery membrane, thin enough for the fire behind it to glow through.
            const double veins = noise.ridged(x / 16.0, y / 16.0, 4);
            const double skin = noise.fbm(x / 4.0, y / 4.0, 3);
            const double fromWrist = std::hypot(x - wrist.x(), y - wrist.y()) / 200.0;
            // At the wrist, average skin noise of 0.5 gives a mix below zero, pure green; 200
            // pixels away it gives 1.05, pure orange-brown. The mix clamps both.
            BoardColor membrane = BoardColor::hex(0x1E3A22).mix(BoardColor::hex(0xB0501E),
                                                                fromWrist * 1.1 + skin * 0.3 - 0.2);
            membrane = membrane * (0.7 + 0.5 * skin);
            // Wrinkles where the skin folds between the fingers.
            membrane = membrane * (0.9 + 0.2 * noise.fbm(x / 3.0 + 50, y / 9.0, 2));
            // Darkening starts from nothing at 0.7, so veins have no hard border; a value of 0.9
            // leaves 0.56 of the colour.
            if (veins > 0.7)
                membrane = membrane * (1 - (veins - 0.7) * 2.2);
            pixels.blend(x, y, membrane * shade, w * 0.88);
        }
}

void drawWingBones(QPainter& painter, QPointF root, QPointF wrist, const std::vector<QPointF>& tips,
                   double width) {
    painter.setBrush(Qt::NoBrush);
    // Every bone gets its dark stroke before any gets the light one, so no dark stroke covers a
    // highlight at the wrist. The highlight is 35% as wide and shifted up and left.
    for (int pass = 0; pass < 2; ++pass) {
        const QColor colour = pass == 0 ? QColor(20, 26, 18) : QColor(120, 130, 80);
        const double w = pass == 0 ? width : width * 0.35;
        const QPointF shift = pass == 0 ? QPointF(0, 0) : QPointF(-0.6, -0.6);
        painter.setPen(QPen(colour, w * 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(root + shift, wrist + shift);
        painter.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF& tip : tips)
            painter.drawLine(wrist + shift, tip + shift);
    }
    // A hooked claw at the wrist.
    QPainterPath claw(wrist + QPointF(-2, -2));
    claw.quadTo(wrist + QPointF(-6, -14), wrist + QPointF(4, -18));
    claw.quadTo(wrist + QPointF(0, -10), wrist + QPointF(4, -2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 220, 190));
    painter.drawPath(claw);
}

void drawHorns(QPainter& painter) {
    const QTransform transform = headTransform();
    const struct {
        QPointF base, control, tip;
        double width;
    } horns[] = {{{-8, -28}, {30, -72}, {76, -78}, 12}, {{8, -18}, {44, -40}, {80, -34}, 9}};
    for (const auto& horn : horns) {
        QPainterPath path(horn.base + QPointF(-horn.width, 0));
        // The outline runs from one side of the base to the tip and back to the other side; width
        // is therefore half the horn's base.
        path.quadTo(horn.control, horn.tip);
        path.quadTo(horn.control + QPointF(4, 10), horn.base + QPointF(horn.width, 2));
        path.closeSubpath();
        QLinearGradient bone(horn.base, horn.tip);
        bone.setColorAt(0, QColor(110, 96, 70));
        bone.setColorAt(0.6, QColor(226, 212, 170));
        bone.setColorAt(1, QColor(250, 242, 214));
        painter.setPen(QPen(QColor(60, 50, 36), 1));
        painter.setBrush(bone);
        painter.drawPath(transform.map(path));
        // Growth rings.
        painter.setPen(QPen(QColor(90, 76, 54, 150), 1));
        // Each ring joins a point measured from the outline's start to one measured from its end.
        // Both move toward the tip as t grows, from 7.5% and 92.5% to 37.5% and 62.5%.
        for (double t = 0.15; t < 0.8; t += 0.12) {
            const QPointF at = transform.map(path.pointAtPercent(t * 0.5));
            const QPointF across = transform.map(path.pointAtPercent(1 - t * 0.5));
            painter.drawLine(at, across);
        }
    }
}

// The painter itself is never transformed: each point is mapped through the head transform, so
// positions follow the tilt while ellipses keep level axes. Later shapes cover earlier ones, which
// is why the mouth precedes the teeth and the socket precedes the iris.
void drawFace(QPainter& painter) {
    const QTransform t = headTransform();
    painter.setPen(Qt::NoPen);
    // Mouth: dark red gums and a glowing throat.
    QRadialGradient throat(t.map(QPointF(-26, 10)), 50);
    throat.setColorAt(0, QColor(255, 190, 80));
    throat.setColorAt(0.3, QColor(190, 40, 30));
    throat.setColorAt(1, QColor(70, 10, 14));
    painter.setBrush(throat);
    painter.drawPath(mouthPath());
    painter.setBrush(QColor(240, 234, 214));
    for (int i = 0; i < 7; ++i) {
        const double x = -90 + i * 9;
        // Follows the slope of the mouth's upper edge, 6 down over 60 across. The second fang, at
        // x = -81, starts at 4.3 and is the long one, 12 instead of 7.
        const double topY = 3 + (x + 94) * 0.1;
        QPolygonF fang;
        fang << t.map(QPointF(x - 2.5, topY)) << t.map(QPointF(x + 2.5, topY + 0.5))
             << t.map(QPointF(x, topY + (i == 1 ? 12 : 7)));
        painter.drawPolygon(fang);
        const double lowX = -82 + i * 9;
        // The lower teeth likewise track the lower jaw line, which climbs toward the corner of the
        // mouth.
        const double lowY = 32 - (lowX + 86) * 0.34;
        QPolygonF tooth;
        tooth << t.map(QPointF(lowX - 2.5, lowY)) << t.map(QPointF(lowX + 2.5, lowY - 1))
              << t.map(QPointF(lowX - 0.5, lowY - (i == 0 ? 11 : 6)));
        painter.drawPolygon(tooth);
    }
    // Brow ridge shading over the eye.
    QPainterPath brow;
    brow.moveTo(t.map(QPointF(-62, -24)));
    brow.quadTo(t.map(QPointF(-44, -34)), t.map(QPointF(-22, -26)));
    brow.quadTo(t.map(QPointF(-42, -24)), t.map(QPointF(-62, -24)));
    painter.setBrush(QColor(16, 30, 16));
    painter.drawPath(brow);
    // The eye: a burning iris with a slit pupil.
    const QPointF eye = t.map(QPointF(-42, -17));
    painter.setBrush(QColor(10, 10, 8));
    painter.drawEllipse(eye, 10, 6.5);
    QRadialGradient iris(eye, 8);
    iris.setColorAt(0, QColor(255, 250, 180));
    iris.setColorAt(0.5, QColor(255, 200, 40));
    iris.setColorAt(1, QColor(220, 90, 10));
    painter.setBrush(iris);
    painter.drawEllipse(eye, 8.5, 5.2);
    painter.setBrush(QColor(10, 6, 4));
    painter.drawEllipse(eye, 1.6, 5);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(eye + QPointF(-3, -2), 1.5, 1.1);
    // Nostril with a wisp of smoke.
    painter.setBrush(QColor(20, 12, 10));
    painter.drawEllipse(t.map(QPointF(-90, -7)), 3.5, 2);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Each further strand is wider, fainter and taller: widths 3, 5 and 7 with alpha 90, 65
        // and 40.
        painter.setPen(
            QPen(QColor(200, 190, 180, 90 - i * 25), 3 + i * 2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath smoke(t.map(QPointF(-92, -10)));
        smoke.cubicTo(t.map(QPointF(-100, -24 - i * 6)), t.map(QPointF(-84, -36 - i * 6)),
                      t.map(QPointF(-100, -52 - i * 8)));
        painter.drawPath(smoke);
    }
}

void drawSpines(QPainter& painter) {
    // Spikes down the back of the neck, largest at the shoulders.
    painter.setPen(QPen(QColor(40, 20, 12), 1));
    for (int i = 0; i < 16; ++i) {
        const double t = -0.02 + i * 0.062;
        const NeckPoint at = neckAt(std::clamp(t, 0.0, 1.0));
        // Rooted 3 pixels inside the neck's edge, so the scales painted later cover the root and
        // no gap shows.
        const QPointF base = at.centre + at.back * (at.width - 3);
        // Size runs from 8 at the head to a peak of 16 at t = 0.625, then eases to about 14 at the
        // last spike.
        const double size = 8 + 8 * std::sin(std::clamp(t, 0.0, 1.0) * Pi * 0.8);
        QPolygonF spike;
        spike << base - at.along * size * 0.55 << base + at.along * size * 0.55
              << base + at.back * size * 1.5 + at.along * size * 0.6;
        QLinearGradient fill(base, base + at.back * size * 1.5);
        fill.setColorAt(0, QColor(110, 36, 18));
        fill.setColorAt(1, QColor(244, 176, 84));
        painter.setBrush(fill);
        painter.drawPolygon(spike);
    }
}

void drawBelly(QPainter& painter) {
    // Pale, overlapping plates down the front of the throat and chest.
    for (int i = 20; i >= 0; --i) {
        const double t = 0.06 + i * 0.045;
        const NeckPoint at = neckAt(t);
        // With the centre at 0.7 of the half width and a half height of 0.3, a plate spans from
        // 0.4 out to the neck's front edge.
        const QPointF centre = at.centre - at.back * (at.width * 0.7);
        const double angle = std::atan2(at.along.y(), at.along.x()) * 180 / Pi;
        // Translation and rotation accumulate on a painter, so each plate must start again from
        // the saved state.
        painter.save();
        painter.translate(centre);
        painter.rotate(angle);
        const double w = 8 + 5 * t, h = at.width * 0.3;
        QLinearGradient plate(-w / 2, -h, w / 2, h);
        plate.setColorAt(0, QColor(246, 220, 140));
        plate.setColorAt(0.6, QColor(206, 164, 90));
        plate.setColorAt(1, QColor(110, 76, 34));
        painter.setPen(QPen(QColor(90, 60, 26, 200), 0.8));
        painter.setBrush(plate);
        painter.drawRoundedRect(QRectF(-w / 2, -h, w, 2 * h), w * 0.45, h * 0.5);
        painter.restore();
    }
}

} // namespace

QImage BoardScenes::dragon() {
    const BoardNoise noise(7);
    BoardPixels pixels;
    pixels.shade([&](int x, int y, BoardColor) { return skyColour(noise, x, y); });

    const QPointF farRoot(236, 190), farWrist(150, 64);
    const std::vector<QPointF> farTips = {{40, 40}, {60, 8}, {120, -4}};
    const QPointF nearRoot(268, 206), nearWrist(250, 64);
    const std::vector<QPointF> nearTips = {{176, -6}, {262, -10}, {330, 14}, {342, 110}};
    paintWing(pixels, noise, wingPath(farRoot, farWrist, farTips), farWrist, 0.7);
    {
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        drawWingBones(painter, farRoot, farWrist, farTips, 4);
    }
    paintWing(pixels, noise, wingPath(nearRoot, nearWrist, nearTips), nearWrist, 1.0);
    {
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        drawWingBones(painter, nearRoot, nearWrist, nearTips, 6);
        // Horns and spines go on before the scaled body, which then hides their roots.
        drawHorns(painter);
        drawSpines(painter);
    }
    // One joined outline gives one mask. Blurring head, neck and trunk separately would shade a
    // false edge wherever they meet.
    const QPainterPath body = neckPath().united(bodyPath()).united(headPath());
    const QImage mask = BoardPixels::coverage(body);
    paintScales(pixels, noise, mask, blurred(mask, 9), BoardColor::hex(0x0E2A18),
                BoardColor::hex(0x5CB050), 6.5);
    {
        QPainter painter(&pixels.image());
        painter.setRenderHint(QPainter::Antialiasing);
        drawBelly(painter);
        drawFace(painter);
    }
    pixels.addGrain(77, 5, 8);
    return pixels.image();
}
