/*
 * Paints the backdrop of the menu screen into one opaque image: a dark glowing ground, a metal
 * plate with seven cuts in it, the title with its emblem and tagline, and a footer line. The steps
 * share a single painter and run from back to front, so a later step covers an earlier one where
 * they meet. The seat table shapes both the plate and the cuts, which keeps the two aligned. No
 * state is kept between calls, and the scatter of tiles comes from fixed numbers, so it falls the
 * same way on each call.
 */
#include "ScreenArt.h"
#include "ScreenBrush.h"
#include "TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace {

constexpr int screenWidth = 537;
constexpr int screenHeight = 474;

// Where the seven menu buttons' regions sit on the screen: centre and radius
// (vertex radius of a hexagon, radius of the disc).
struct Seat {
    QPointF centre;
    qreal radius;
    bool round;
};
constexpr std::array<Seat, 7> seats = {{
    {QPointF(104.5, 262.0), 81.0, false},
    {QPointF(270.5, 262.0), 81.0, false},
    {QPointF(436.5, 262.0), 81.0, false},
    {QPointF(186.5, 365.5), 50.5, false},
    // Records nests under the next pair of large cells, as update does under the first.
    {QPointF(353.5, 365.5), 50.5, false},
    {QPointF(487.5, 387.5), 24.5, true},
    // The puzzle of the day in the corner below PLAY GAME, where quit mirrors it.
    {QPointF(53.5, 380.5), 50.5, false},
}};

// For a hexagon, grow lengthens the vertex radius, so the flat sides move out by less: 13 more at
// the corners is 13 x 0.866, about 11.3, at the sides. The polygon has to be closed by hand, or a
// pen would leave its last edge undrawn.
QPainterPath seatPath(const Seat& seat, qreal grow) {
    QPainterPath path;
    if (seat.round) {
        path.addEllipse(seat.centre, seat.radius + grow, seat.radius + grow);
    } else {
        path.addPolygon(ScreenBrush::pointyHexagon(seat.centre, seat.radius + grow));
        path.closeSubpath();
    }
    return path;
}

void paintGround(QPainter& painter) {
    QRadialGradient glow(QPointF(270, 250), 360);
    glow.setColorAt(0.0, QColor(54, 48, 104));
    glow.setColorAt(0.6, QColor(26, 24, 58));
    glow.setColorAt(1.0, QColor(8, 8, 22));
    painter.fillRect(QRect(0, 0, screenWidth, screenHeight), glow);
    // A loose scatter of faint tiles drifting behind everything.
    for (int i = 0; i < 70; ++i) {
        // The second argument of noise separates the draws: 1 to 4 give place, height, size and
        // opacity of tile i, so these vary independently.
        const qreal x = ScreenBrush::noise(i, 1, 280) * screenWidth;
        // Kept below the title so the word stands on a quiet ground.
        const qreal y = 160 + ScreenBrush::noise(i, 2, 280) * (screenHeight - 160);
        const qreal size = 6 + ScreenBrush::noise(i, 3, 280) * 14;
        QColor colour = ScreenBrush::tileColour(i);
        // Noise stays below 1, so the alpha runs from 22 to 47.
        colour.setAlpha(22 + static_cast<int>(ScreenBrush::noise(i, 4, 280) * 26));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const QPointF centre(x, y);
        switch (i % 3) {
        case 0:
            painter.drawPolygon(ScreenBrush::triangle(centre, size, (i / 3) % 2 == 0));
            break;
        case 1:
            // Half a side of 0.7 x size puts the corners 0.99 x size from the centre, level with
            // the reach of the other two shapes.
            painter.drawRect(QRectF(x - size * 0.7, y - size * 0.7, size * 1.4, size * 1.4));
            break;
        default:
            painter.drawPolygon(ScreenBrush::flatHexagon(centre, size));
            break;
        }
    }
}

void paintHoneycombFrame(QPainter& painter) {
    QPainterPath plate;
    for (const Seat& seat : seats) {
        // The grown large cells still miss each other (94 x 0.866 = 81.4 each way, against 166
        // between centres); the smaller hexagons below overlap them and join the plate. The disc
        // meets none of them and stays a piece of its own.
        plate = plate.united(seatPath(seat, seat.round ? 9.0 : 13.0));
    }
    plate = plate.simplified();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(plate.translated(3, 5));
    QLinearGradient metal(0, 160, 0, 440);
    metal.setColorAt(0.0, QColor(150, 156, 182));
    metal.setColorAt(0.5, QColor(92, 98, 128));
    metal.setColorAt(1.0, QColor(56, 60, 86));
    painter.setBrush(metal);
    painter.setPen(QPen(QColor(16, 16, 30), 1.5));
    painter.drawPath(plate);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Cutting the lowered outline with the plate keeps the highlight from spilling over the bottom
    // edge.
    painter.drawPath(plate.translated(0, 1.5).intersected(plate));

    for (const Seat& seat : seats) {
        // The cut catches light on its lower lip and lies in shadow above.
        const QPainterPath lip = seatPath(seat, 5.0);
        QLinearGradient edge(seat.centre - QPointF(0, seat.radius),
                             seat.centre + QPointF(0, seat.radius));
        edge.setColorAt(0.0, QColor(14, 14, 26));
        edge.setColorAt(1.0, QColor(200, 206, 226));
        painter.setPen(Qt::NoPen);
        painter.setBrush(edge);
        painter.drawPath(lip);
        painter.setBrush(QColor(10, 10, 20));
        // This floor is 1.5 smaller than the lip beneath it, so just a thin ring of the gradient
        // stays visible.
        painter.drawPath(seatPath(seat, 3.5));
    }
}

void paintTitle(QPainter& painter) {
    QFont font = ScreenBrush::font(76, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 4.0);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("zelvo"));
    const QPointF centre(screenWidth / 2.0 + 26, 86);
    // The path starts at the text baseline, so it is moved by the centre of its real outline. The
    // 26 added to the middle of the screen makes room for the emblem.
    word.translate(centre - word.boundingRect().center());
    painter.setPen(QPen(QColor(0, 0, 0, 140), 8.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(word.translated(3, 4));
    const QRectF box = word.boundingRect();
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 244, 190));
    gold.setColorAt(0.5, QColor(252, 200, 70));
    gold.setColorAt(1.0, QColor(196, 110, 24));
    painter.setPen(QPen(QColor(70, 34, 6), 2.0));
    painter.setBrush(gold);
    painter.drawPath(word);

    // The emblem to the left of the word: a hexagon of six coloured triangles.
    const QPointF hub(box.left() - 52, centre.y());
    // A radius of 38 gives a half width of about 33, so with the hub 52 from the word some 19
    // pixels stay free between them.
    ScreenBrush::emblem(painter, hub, 38, 1.5);

    const QRectF tagBox(40, 128, screenWidth - 80, 20);
    const QString tagline =
        ScreenBrush::words(QT_TRANSLATE_NOOP("ScreenArt", "turn the lines, put every tile home"));
    // The line is measured after translation, since its length depends on the language.
    const int flags =
        TextFit::fit(painter, ScreenBrush::font(14, false), tagBox, Qt::AlignCenter, tagline);
    painter.setPen(QColor(196, 200, 232));
    painter.drawText(tagBox, flags, tagline);
}

void paintFooter(QPainter& painter) {
    painter.setFont(ScreenBrush::font(11, true));
    painter.setPen(QColor(150, 154, 196));
    painter.drawText(QRectF(16, 440, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Vantrope  \u00b7  zelvo v1.0"));
}

} // namespace

QImage ScreenArt::menuBackground() {
    QImage image = ScreenBrush::opaqueCanvas(screenWidth, screenHeight, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintGround(painter);
    paintHoneycombFrame(painter);
    paintTitle(painter);
    paintFooter(painter);
    return image;
}
