/*
 * Paints the direction arrows. arrow() turns a picture number into a direction from 0 to 7, which
 * indexes both the angles and the picture sizes, so those tables must keep the same order.
 * paintArrow then asks fittingLength for a length, turns the shape, centres it and fills it.
 * Numbers outside both sets give a null image.
 */
#include "ScreenArt.h"
#include "ScreenBrush.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <array>
#include <cmath>

namespace {

constexpr int firstSquareArrow = 194;
constexpr int firstTriangleArrow = 202;
constexpr qreal rimWidth = 1.6;

struct ArrowBox {
    int width;
    int height;
};

// Picture sizes by direction; both sets share them.
constexpr std::array<ArrowBox, 8> arrowBoxes = {
    {{17, 31}, {26, 27}, {31, 17}, {26, 26}, {18, 31}, {26, 26}, {32, 18}, {26, 26}}};

// Screen angle of each direction (y grows downwards); triangle boards run their
// diagonals at 60 degrees from the horizontal instead of 45.
constexpr std::array<qreal, 8> squareAngles = {-90, -45, 0, 45, 90, 135, 180, 225};
constexpr std::array<qreal, 8> triangleAngles = {-90, -60, 0, 60, 90, 120, 180, 240};

// An arrow along +x from 0 to length, centred on the x axis.
QPolygonF arrowShape(qreal length) {
    // The head stops growing at 11.5 once the arrow is longer than about 25.5; a shorter arrow
    // gives it 45% of its length.
    const qreal head = std::min<qreal>(11.5, length * 0.45);
    const qreal headHalf = 6.5;
    const qreal shaftHalf = 2.8;
    return QPolygonF({QPointF(0, -shaftHalf), QPointF(length - head, -shaftHalf),
                      QPointF(length - head, -headHalf), QPointF(length, 0),
                      QPointF(length - head, headHalf), QPointF(length - head, shaftHalf),
                      QPointF(0, shaftHalf)});
}

QPolygonF turned(const QPolygonF& shape, qreal degrees) {
    QTransform turn;
    turn.rotate(degrees);
    return turn.map(shape);
}

// The longest arrow at this angle whose outline still fits the picture.
qreal fittingLength(qreal degrees, const ArrowBox& box) {
    // The pen reaches half its width beyond the outline, and this leaves twice that on each side.
    // At 0 degrees in a 31 x 17 box the search stops at 27.75, since 27.75 + 3.2 is 30.95.
    const qreal room = 2.0 * rimWidth;
    for (qreal length = 40.0; length > 8.0; length -= 0.25) {
        const QRectF bounds = turned(arrowShape(length), degrees).boundingRect();
        if (bounds.width() + room <= box.width && bounds.height() + room <= box.height) {
            return length;
        }
    }
    // Reached when nothing longer fits; this length is not itself tested against the box.
    return 8.0;
}

QImage paintArrow(qreal degrees, const ArrowBox& box) {
    QImage image = ScreenBrush::transparentCanvas(box.width, box.height);
    QPolygonF shape = turned(arrowShape(fittingLength(degrees, box)), degrees);
    const QRectF bounds = shape.boundingRect();
    // The arrow was built from the origin, not around it, so its bounds are moved to the middle of
    // the picture before the gradient reads them.
    shape.translate(QPointF(box.width / 2.0, box.height / 2.0) - bounds.center());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shine(shape.boundingRect().topLeft(), shape.boundingRect().bottomRight());
    shine.setColorAt(0.0, QColor(255, 255, 236));
    shine.setColorAt(1.0, QColor(255, 214, 72));
    painter.setBrush(shine);
    painter.setPen(QPen(QColor(24, 20, 16), rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(shape);
    return image;
}

} // namespace

QImage ScreenArt::arrow(int number) {
    const bool square = number >= firstSquareArrow && number < firstSquareArrow + 8;
    const bool triangle = number >= firstTriangleArrow && number < firstTriangleArrow + 8;
    if (!square && !triangle) {
        return {};
    }
    // For example, 205 is a triangle arrow with direction 3: 60 degrees in a 26 x 26 picture.
    const auto direction =
        static_cast<std::size_t>(number - (square ? firstSquareArrow : firstTriangleArrow));
    const qreal degrees = square ? squareAngles[direction] : triangleAngles[direction];
    return paintArrow(degrees, arrowBoxes[direction]);
}
