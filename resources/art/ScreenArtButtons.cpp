/*
 * Paints the menu buttons in three looks. menuButton finds the table row whose three consecutive
 * numbers contain the request, and paintMenuFace builds the picture from back to front: dark rim,
 * bevel, textured face, edge line, words. The OutlineGeometry for the row's shape supplies the
 * size, centre and radii that these steps share. Look changes the shading along the way, so a
 * pressed button seems sunken and a disabled one grey and flat.
 */
#include "ScreenArt.h"
#include "ScreenBrush.h"
#include "TextFit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <optional>

namespace {

enum class Outline { LargeHexagon, SmallHexagon, Disc };
enum class Look { Normal, Pressed, Disabled };

// QT_TRANSLATE_NOOP in the table only marks the words for translation. The row holds the source
// text, and paintWords passes it through ScreenBrush::words at painting time.
struct MenuFace {
    int firstNumber; // normal; pressed and disabled follow
    Outline outline;
    QRgb colour;
    const char* words;  // lines split at '\n'; words on a button, short
    qreal textSize = 0; // 0: the outline's own size; smaller for a long word
};

constexpr std::array<MenuFace, 7> menuFaces = {{
    {282, Outline::LargeHexagon, qRgb(46, 160, 66), QT_TRANSLATE_NOOP("ScreenArt", "PLAY\nGAME")},
    {285, Outline::LargeHexagon, qRgb(204, 46, 42), QT_TRANSLATE_NOOP("ScreenArt", "PLAY\nLEVEL")},
    {288, Outline::LargeHexagon, qRgb(124, 66, 196), QT_TRANSLATE_NOOP("ScreenArt", "LOAD\nGAME")},
    {306, Outline::SmallHexagon, qRgb(232, 146, 22), QT_TRANSLATE_NOOP("ScreenArt", "update")},
    {313, Outline::Disc, qRgb(240, 204, 30), QT_TRANSLATE_NOOP("ScreenArt", "quit")},
    {366, Outline::SmallHexagon, qRgb(26, 146, 176), QT_TRANSLATE_NOOP("ScreenArt", "records"),
     15.0},
    {369, Outline::SmallHexagon, qRgb(206, 72, 140),
     QT_TRANSLATE_NOOP("ScreenArt", "day's\npuzzle"), 14.0},
}};

// Where each outline's window region sits in the picture, and its size.
struct OutlineGeometry {
    QSize size;
    QPointF centre;
    qreal regionRadius; // vertex radius of the hexagon, radius of the disc
    qreal bevel;
    qreal textSize;
};

OutlineGeometry geometry(Outline outline) {
    switch (outline) {
    case Outline::LargeHexagon:
        return {QSize(165, 185), QPointF(82.5, 92.0), 81.0, 9.0, 25.0};
    case Outline::SmallHexagon:
        return {QSize(104, 117), QPointF(49.5, 55.5), 50.5, 6.0, 17.0};
    case Outline::Disc:
        break;
    }
    // The disc leaves the switch and is handled here, so the function returns a value on every
    // path.
    return {QSize(76, 78), QPointF(37.5, 37.5), 24.5, 4.0, 15.0};
}

QPainterPath outlinePath(Outline outline, QPointF centre, qreal radius) {
    QPainterPath path;
    if (outline == Outline::Disc) {
        path.addEllipse(centre, radius, radius);
    } else {
        path.addPolygon(ScreenBrush::pointyHexagon(centre, radius));
        // addPolygon leaves the path open unless the last point repeats the first; closing it lets
        // a pen draw the last side.
        path.closeSubpath();
    }
    return path;
}

QColor greyed(QColor colour) {
    // Halving the grey and adding 60 squeezes red and green into 60 to 187, with blue 4 higher.
    // The green of PLAY GAME has grey 106 and becomes (113, 113, 117).
    const int grey = qGray(colour.rgb());
    return QColor(grey / 2 + 60, grey / 2 + 60, grey / 2 + 64);
}

// Shading of one bevel facet by how much it faces the light from the upper left.
QColor facetShade(QColor base, QPointF normal, Look look) {
    const QPointF light(-0.55, -0.83);
    // With y growing downwards, light points up and to the left. The product runs from about 1 for
    // a facet facing the light to about -1 for one turned away; negating it for Pressed swaps the
    // lit and shaded sides.
    qreal facing = normal.x() * light.x() + normal.y() * light.y();
    if (look == Look::Pressed) {
        facing = -facing;
    }
    if (look == Look::Disabled) {
        facing *= 0.35;
    }
    // Qt treats 100 as unchanged. A facing of 0.5 gives lighter(135) and -0.5 gives darker(145);
    // the negative factor keeps the second argument from falling below 100.
    return facing >= 0 ? base.lighter(100 + static_cast<int>(70 * facing))
                       : base.darker(100 + static_cast<int>(-90 * facing));
}

void paintHexagonBevel(QPainter& painter, const OutlineGeometry& shape, qreal outerRadius,
                       QColor base, Look look) {
    const QPolygonF outer = ScreenBrush::pointyHexagon(shape.centre, outerRadius);
    const QPolygonF inner = ScreenBrush::pointyHexagon(shape.centre, outerRadius - shape.bevel);
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        // In a regular hexagon the line from the centre to the middle of a side is at right angles
        // to that side, so scaled to length 1 it serves as the facet's normal.
        const QPointF middle = (outer[i] + outer[j]) / 2.0 - shape.centre;
        const qreal length = std::hypot(middle.x(), middle.y());
        const QColor shade = facetShade(base, middle / length, look);
        painter.setBrush(shade);
        // A thin pen of the same shade covers the antialiased seams between neighbouring facets.
        painter.setPen(QPen(shade, 0.6));
        painter.drawPolygon(QPolygonF({outer[i], outer[j], inner[j], inner[i]}));
    }
}

void paintDiscBevel(QPainter& painter, const OutlineGeometry& shape, qreal outerRadius, QColor base,
                    Look look) {
    // 0.6 and 0.8 make a vector of length outerRadius, so the gradient runs from rim to rim. The
    // ellipse relies on the NoPen that paintMenuFace has set. It is filled whole, and the face
    // painted later covers its middle.
    const QPointF reach(outerRadius * 0.6, outerRadius * 0.8);
    QLinearGradient ring(shape.centre - reach, shape.centre + reach);
    ring.setColorAt(0.0, facetShade(base, QPointF(-0.55, -0.83), look));
    ring.setColorAt(1.0, facetShade(base, QPointF(0.55, 0.83), look));
    painter.setBrush(ring);
    painter.drawEllipse(shape.centre, outerRadius, outerRadius);
}

void paintFaceTexture(QPainter& painter, const QPainterPath& face, const OutlineGeometry& shape,
                      QColor base, Look look) {
    // save and restore keep the clip from reaching the later steps, where it would also cut the
    // edge line and the words.
    painter.save();
    painter.setClipPath(face);
    const QRectF bounds = face.boundingRect();
    QLinearGradient body(bounds.topLeft(), bounds.bottomLeft());
    const int lift = look == Look::Pressed ? 100 : 122;
    body.setColorAt(0.0, base.lighter(lift));
    body.setColorAt(1.0, base.darker(look == Look::Pressed ? 150 : 130));
    painter.setBrush(body);
    painter.setPen(Qt::NoPen);
    painter.drawPath(face);
    // A faint lattice of triangles, the game's tiles pressed into the face.
    if (look != Look::Disabled) {
        painter.setPen(QPen(QColor(255, 255, 255, 26), 1.0));
        // 1.1547 is about 2 / sqrt(3), the sideways spacing that puts lines at 60 degrees one step
        // apart, so the three sets cross in equilateral triangles. The 200 overshoots the face,
        // and the clip trims it.
        const qreal step = shape.regionRadius / 3.0;
        for (qreal k = -6; k <= 6; ++k) {
            const qreal offset = k * step;
            const QPointF c = shape.centre;
            painter.drawLine(QPointF(c.x() - 200, c.y() + offset),
                             QPointF(c.x() + 200, c.y() + offset));
            painter.drawLine(QPointF(c.x() + offset * 1.1547 - 200 * 0.5, c.y() - 200 * 0.866),
                             QPointF(c.x() + offset * 1.1547 + 200 * 0.5, c.y() + 200 * 0.866));
            painter.drawLine(QPointF(c.x() + offset * 1.1547 + 200 * 0.5, c.y() - 200 * 0.866),
                             QPointF(c.x() + offset * 1.1547 - 200 * 0.5, c.y() + 200 * 0.866));
        }
    }
    if (look == Look::Normal) {
        // The ellipse ends at the face's mid-height, just where the gradient reaches alpha 0, so
        // the gloss has no visible lower edge.
        QLinearGradient gloss(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
        gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setBrush(gloss);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(bounds.left() - bounds.width() * 0.2,
                                   bounds.top() - bounds.height() * 0.45, bounds.width() * 1.4,
                                   bounds.height() * 0.95));
    }
    painter.restore();
}

// The words stay on the flat face: a box across the face's widest part, short
// of the bevel by the outline and the shadow drawn around the letters.
QRectF wordRoom(Outline outline, const OutlineGeometry& shape) {
    // The 2.0 must match outerRadius in paintMenuFace, since this is the radius of the flat face:
    // 22.5 for the disc. The disc's word box is 38 x 22.5, and its corners lie about 22.1 from the
    // centre, just inside.
    const qreal face = shape.regionRadius + 2.0 - shape.bevel;
    const qreal margin = 3.5;
    if (outline == Outline::Disc)
        return QRectF(QPointF(), QSizeF(2 * face - 2 * margin, face))
            .translated(shape.centre - QPointF(face - margin, face / 2));
    const QSizeF room(std::sqrt(3.0) * face - 2 * margin, 1.2 * face);
    return QRectF(shape.centre - QPointF(room.width() / 2, room.height() / 2), room);
}

void paintWords(QPainter& painter, const MenuFace& face, const OutlineGeometry& shape, Look look) {
    const QFont font = ScreenBrush::font(face.textSize > 0 ? face.textSize : shape.textSize, true);
    const QString words = ScreenBrush::words(face.words);
    const int flags =
        TextFit::fit(painter, font, wordRoom(face.outline, shape), Qt::AlignCenter, words);
    const QPointF shift = look == Look::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    const QRectF box(QPointF(0, 0) + shift, QSizeF(shape.size));
    // The shift inside box cancels out through box.center(), so the words move only by the one
    // added here: 1 pixel right and down when pressed.
    const QRectF area = box.translated(shape.centre - box.center() + shift);
    if (look == Look::Disabled) {
        painter.setPen(QColor(196, 198, 204));
        painter.drawText(area, flags, words);
        return;
    }
    const QColor base = QColor::fromRgb(face.colour);
    // The shadow goes first so that the outlined letters cover it.
    painter.setPen(base.darker(260));
    painter.drawText(area.translated(1.2, 1.8), flags, words);
    ScreenBrush::outlinedText(painter, area, flags, words,
                              look == Look::Pressed ? QColor(236, 236, 236) : Qt::white,
                              base.darker(230), 1.4);
}

QImage paintMenuFace(const MenuFace& face, Look look) {
    const OutlineGeometry shape = geometry(face.outline);
    QImage image = ScreenBrush::transparentCanvas(shape.size.width(), shape.size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QColor base = QColor::fromRgb(face.colour);
    if (look == Look::Disabled) {
        base = greyed(base);
    } else if (look == Look::Pressed) {
        base = base.darker(118);
    }

    // Two pixels beyond the window region, so the clipped edge is all face.
    const qreal outerRadius = shape.regionRadius + 2.0;
    // For the large hexagon the region radius of 81 gives 83 for the bevel, 84 for this rim and 74
    // for the face, so a thin dark edge shows around the bevel.
    const QPainterPath rim = outlinePath(face.outline, shape.centre, outerRadius + 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(base.darker(300));
    painter.drawPath(rim);
    if (face.outline == Outline::Disc) {
        paintDiscBevel(painter, shape, outerRadius, base, look);
    } else {
        paintHexagonBevel(painter, shape, outerRadius, base, look);
    }
    const QPainterPath inner = outlinePath(face.outline, shape.centre, outerRadius - shape.bevel);
    paintFaceTexture(painter, inner, shape, base, look);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(base.darker(look == Look::Pressed ? 220 : 170), 1.0));
    painter.drawPath(inner);
    paintWords(painter, face, shape, look);
    return image;
}

} // namespace

QImage ScreenArt::menuButton(int number) {
    for (const MenuFace& face : menuFaces) {
        // For example, 314 against the first number 313 gives state 1, Pressed. A number below the
        // row gives a negative state and is passed over, and one that no row holds ends in a null
        // image.
        const int state = number - face.firstNumber;
        if (state >= 0 && state < 3) {
            const Look look =
                state == 0 ? Look::Normal : (state == 1 ? Look::Pressed : Look::Disabled);
            return paintMenuFace(face, look);
        }
    }
    return {};
}
