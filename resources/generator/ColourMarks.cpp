/*
 * Builds one symbol as a vector path, sized and placed from the tile's shape, and paints it
 * straight onto the piece's image. The colour number picks both the symbol and the light or dark
 * scheme; shape, width and direction settle only its place and size.
 */
#include "ColourMarks.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace {

enum class Symbol { Disc, Plus, Cross, Frame, Triangle };

// Indexed by colour number, so the order must stay red, green, magenta, blue, yellow.
constexpr std::array<Symbol, 5> kSymbols{Symbol::Disc, Symbol::Plus, Symbol::Cross, Symbol::Frame,
                                         Symbol::Triangle};
const QColor kLight(250, 250, 246);
const QColor kDark(18, 18, 22);
constexpr int kYellow = 4;

// The symbol's square, centred where the shape is widest: a triangle's
// middle lies a third of the way up from its base.
QRectF symbolBox(TileShapeKind kind, int edge, bool downward) {
    const bool triangle = kind == TileShapeKind::Triangle;
    const double size = edge * (triangle ? 0.34 : 0.46);
    const double cy = triangle ? (downward ? edge / 3.0 : 2.0 * edge / 3.0) : edge / 2.0;
    return {edge / 2.0 - size / 2.0, cy - size / 2.0, size, size};
}

// Strokes are a fifth of the box, never thinner than two pixels.
QPainterPath symbolPath(Symbol symbol, const QRectF& box) {
    QPainterPath path;
    // An 18-pixel box gives strokes of 4; below 9 pixels the minimum takes over.
    const double t = std::max(2.0, box.width() / 4.5);
    const QPointF c = box.center();
    switch (symbol) {
    case Symbol::Disc:
        path.addEllipse(box);
        break;
    case Symbol::Plus:
        path.addRect(QRectF(c.x() - t / 2, box.top(), t, box.height()));
        path.addRect(QRectF(box.left(), c.y() - t / 2, box.width(), t));
        // Keeps the crossing solid; odd-even filling would leave a hole where the bars overlap.
        path.setFillRule(Qt::WindingFill);
        break;
    case Symbol::Cross: {
        QPainterPath bar;
        // Centred on the origin so that it turns about its middle. At 1.24 box widths long, its
        // centre line spans about 0.88 of the box on each axis once turned.
        bar.addRect(QRectF(-t / 2, -box.width() * 0.62, t, box.width() * 1.24));
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(45);
        path.addPath(turn.map(bar));
        turn.rotate(90);
        path.addPath(turn.map(bar));
        path.setFillRule(Qt::WindingFill);
        break;
    }
    case Symbol::Frame:
        path.addRect(box);
        path.addRect(box.adjusted(t, t, -t, -t));
        path.setFillRule(Qt::OddEvenFill);
        break;
    case Symbol::Triangle:
        path.moveTo(c.x(), box.top());
        path.lineTo(box.right(), box.bottom());
        path.lineTo(box.left(), box.bottom());
        path.closeSubpath();
        break;
    }
    return path;
}

} // namespace

void ColourMarks::paint(QImage& piece, TileShapeKind kind, int colour, bool downward) {
    // A number outside the table, such as the catalogue's -1 for no colour, leaves the picture
    // untouched.
    if (colour < 0 || colour >= int(kSymbols.size()))
        return;
    const QPainterPath path =
        symbolPath(kSymbols[size_t(colour)], symbolBox(kind, piece.width(), downward));
    const bool darkMark = colour == kYellow;
    QPainter painter(&piece);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(darkMark ? kLight : kDark, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(darkMark ? kDark : kLight);
    // Merging the bars first keeps the rim from being stroked across the middle of a plus or
    // cross.
    painter.drawPath(path.simplified());
}
