/*
 * Draws the opening screen on a black canvas: an emblem inside a ring of tiles, a large word
 * filled with a mosaic, and the maker's lines below. intro() uses one painter and works from back
 * to front, so later helpers paint over earlier ones where they meet. paintWordmark() calls
 * paintMosaic() under a clip in the shape of the letters, which makes the order of its own steps
 * matter too.
 */
#include "ScreenArt.h"
#include "ScreenBrush.h"
#include "TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr int screenWidth = 537;
constexpr int screenHeight = 474;

// The last stop is fully transparent and lies at the circle's radius, so the halo fades out
// without an edge.
void paintHalo(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0.0, QColor(120, 90, 200, 90));
    halo.setColorAt(0.5, QColor(60, 40, 120, 40));
    halo.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius, radius);
}

// Small flat-topped hexagons in the tile colours, clipped to the letters.
void paintMosaic(QPainter& painter, const QRectF& area) {
    const qreal radius = 7.0;
    const qreal columnStep = radius * 1.5;
    const qreal rowStep = radius * std::sqrt(3.0);
    painter.setPen(QPen(QColor(20, 14, 30), 1.0));
    for (int column = 0; column * columnStep < area.width() + radius * 2; ++column) {
        for (int row = 0; row * rowStep < area.height() + radius * 2; ++row) {
            const qreal x = area.left() + column * columnStep;
            // Odd columns sit half a row, about 6.1 pixels, lower so the hexagons interlock. The
            // notches this leaves along the top fall in the 8 pixel margin that paintWordmark()
            // adds round the letters.
            const qreal y = area.top() + row * rowStep + ((column % 2) != 0 ? rowStep / 2 : 0);
            const int pick = static_cast<int>(ScreenBrush::noise(column, row, 279) * 5.0);
            const QColor colour = ScreenBrush::tileColour(pick);
            QLinearGradient shade(QPointF(x, y - radius), QPointF(x, y + radius));
            shade.setColorAt(0.0, colour.lighter(150));
            shade.setColorAt(1.0, colour.darker(110));
            painter.setBrush(shade);
            painter.drawPolygon(ScreenBrush::flatHexagon(QPointF(x, y), radius));
        }
    }
}

void paintWordmark(QPainter& painter, QPointF centre) {
    QFont font = ScreenBrush::font(104, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("zelvo"));
    word.translate(centre - word.boundingRect().center());
    const QRectF box = word.boundingRect();

    // Both strokes are centred on the letters' edge, and the mosaic later covers their inner
    // halves: about 5 pixels of glow and 2 of white reach outside.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(150, 120, 255, 60), 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(word);
    painter.setPen(QPen(QColor(255, 255, 255), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(word);

    painter.save();
    painter.setClipPath(word);
    paintMosaic(painter, box.adjusted(-8, -8, 8, 8));
    // A gloss over the upper half of the letters.
    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 130));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The fill stops at the middle of the box, just where the gradient reaches zero, so the gloss
    // has no visible lower edge.
    painter.fillRect(QRectF(box.left() - 8, box.top() - 8, box.width() + 16, box.height() / 2 + 8),
                     gloss);
    // This lifts the clip; under it the outline drawn next would lose its outer half.
    painter.restore();
    painter.setPen(QPen(QColor(20, 14, 30), 1.2));
    painter.drawPath(word);
}

void paintMaker(QPainter& painter, qreal top) {
    // The two rules mirror each other about the middle of the screen: 110 + 427 and 188 + 349 both
    // make 537.
    painter.setPen(QPen(QColor(110, 100, 150), 1.0));
    painter.drawLine(QPointF(110, top), QPointF(188, top));
    painter.drawLine(QPointF(349, top), QPointF(427, top));
    QFont font = ScreenBrush::font(15, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 5.0);
    painter.setFont(font);
    painter.setPen(QColor(200, 196, 224));
    painter.drawText(QRectF(0, top - 12, screenWidth, 24), Qt::AlignCenter,
                     QStringLiteral("VANTROPE"));
    // Between the rules left and right of the maker's name.
    const QRectF box(110, top + 16, screenWidth - 220, 18);
    const QString kind = ScreenBrush::words(QT_TRANSLATE_NOOP("ScreenArt", "a tile puzzle"));
    const int flags = TextFit::fit(painter, ScreenBrush::font(11), box, Qt::AlignCenter, kind);
    painter.setPen(QColor(120, 116, 150));
    painter.drawText(box, flags, kind);
}

// Triangles, squares and hexagons around the mark, one of each shape per colour.
void paintOrbit(QPainter& painter, QPointF centre) {
    for (int i = 0; i < 15; ++i) {
        // Fifteen steps of 24 degrees make a full turn. The reach swings between 86 and 106 and is
        // stretched by 1.5 across: tile 0, at 6 degrees, lands about 143 pixels right of the
        // centre and 10 below it.
        const qreal angle = (i * 24.0 + 6.0) * 3.14159265358979 / 180.0;
        const qreal reach = 96.0 + 10.0 * std::sin(i * 1.7);
        const QPointF at = centre + QPointF(std::cos(angle) * reach * 1.5, std::sin(angle) * reach);
        ScreenBrush::tile(painter, i % 3, at, 7.0 + (i % 4), ScreenBrush::tileColour(i));
    }
}

} // namespace

QImage ScreenArt::intro() {
    QImage image = ScreenBrush::opaqueCanvas(screenWidth, screenHeight, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF mark(screenWidth / 2.0, 130);
    paintHalo(painter, mark, 170);
    paintOrbit(painter, mark);
    ScreenBrush::emblem(painter, mark, 56, 2.0);
    paintWordmark(painter, QPointF(screenWidth / 2.0, 290));
    paintMaker(painter, 392);
    return image;
}
