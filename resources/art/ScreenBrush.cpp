/*
 * Holds the drawing tools shared by the screen art: canvases, the font, translated words,
 * polygons, tile colours, repeatable noise, and ready-made painted parts such as tiles and the
 * emblem. The polygon makers rest on one helper, and the tile and emblem build on those polygons.
 * The functions that paint save the painter's state and restore it, so a caller's pen and brush
 * survive a call. A canvas made here is painted by the caller and may finally pass through
 * hardenAlpha, which returns a new image with no partly transparent pixels.
 */
#include "ScreenBrush.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr qreal pi = 3.14159265358979323846;

// Corners are spaced evenly from startDegrees. As y grows downwards, -90 is straight up and the
// corners follow clockwise. The first point isn't repeated at the end, so code that puts the
// polygon in a path has to close it.
QPolygonF regularPolygon(QPointF centre, qreal radius, int corners, qreal startDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const qreal angle = (startDegrees + 360.0 * i / corners) * pi / 180.0;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

} // namespace

// A new QImage has undefined pixels, so the fill is needed before painting. The premultiplied
// format suits QPainter's blending.
QImage ScreenBrush::transparentCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage ScreenBrush::opaqueCanvas(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A size in pixels, not points, keeps the text in proportion to the art whatever the screen's
// resolution. Fractions are rounded, as Qt takes whole pixels here.
QFont ScreenBrush::font(qreal pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The context has to match the one in the QT_TRANSLATE_NOOP marks, or no translation is found. In
// that case Qt returns the text passed in.
QString ScreenBrush::words(const char* english) {
    return QCoreApplication::translate("ScreenArt", english);
}

QPolygonF ScreenBrush::pointyHexagon(QPointF centre, qreal radius) {
    return regularPolygon(centre, radius, 6, -90.0);
}

QPolygonF ScreenBrush::flatHexagon(QPointF centre, qreal radius) {
    return regularPolygon(centre, radius, 6, 0.0);
}

QPolygonF ScreenBrush::triangle(QPointF centre, qreal radius, bool pointingUp) {
    return regularPolygon(centre, radius, 3, pointingUp ? -90.0 : 90.0);
}

QColor ScreenBrush::tileColour(int index) {
    static const std::array<QColor, 5> colours = {QColor(222, 52, 48), QColor(46, 178, 72),
                                                  QColor(196, 58, 188), QColor(42, 98, 214),
                                                  QColor(244, 204, 40)};
    // The remainder of a negative number is negative in C++, so 5 is added and the remainder taken
    // again: -1 gives 4, and 7 gives 2.
    return colours[static_cast<std::size_t>(((index % 5) + 5) % 5)];
}

// Mixes the three numbers into a value that looks random but is the same for the same input, so
// the art doesn't change between runs. The unsigned casts let the products wrap round without
// undefined behaviour and accept negative input.
qreal ScreenBrush::noise(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits divided by 2 to the 24th give a result from 0 up to, but not including, 1.
    return (h & 0xffffffu) / static_cast<qreal>(0x1000000);
}

// The outline is made of eight copies of the text, 45 degrees apart, with the fill drawn last on
// top. The font must be set on the painter beforehand. The copies reach outlineWidth beyond the
// text, so the caller has to allow for that space.
void ScreenBrush::outlinedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                               QColor fill, QColor outline, qreal outlineWidth) {
    painter.save();
    painter.setPen(outline);
    const int steps = 8;
    for (int i = 0; i < steps; ++i) {
        const qreal angle = 2.0 * pi * i / steps;
        const QPointF shift(outlineWidth * std::cos(angle), outlineWidth * std::sin(angle));
        painter.drawText(box.translated(shift), flags, text);
    }
    painter.setPen(fill);
    painter.drawText(box, flags, text);
    painter.restore();
}

void ScreenBrush::raisedPath(QPainter& painter, const QPainterPath& path, QColor top, QColor bottom,
                             QColor rim) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(path.translated(1.5, 2.0));
    const QRectF bounds = path.boundingRect();
    QLinearGradient shade(bounds.topLeft(), bounds.bottomLeft());
    shade.setColorAt(0.0, top);
    shade.setColorAt(1.0, bottom);
    painter.setBrush(shade);
    painter.setPen(QPen(rim, 1.2));
    painter.drawPath(path);
    painter.restore();
}

void ScreenBrush::sunkenPanel(QPainter& painter, const QRectF& box, qreal radius, QColor fill) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // The light catches the lower edge of the cut, the upper edge is in shadow.
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawRoundedRect(box.adjusted(-1, -1, 1, 1.5), radius + 1, radius + 1);
    // This darker shape stops at the bottom of the box, so below it 1.5 pixels of the light one
    // remain as the lit edge. The box drawn last covers the middle of both.
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawRoundedRect(box.adjusted(-1, -1.5, 1, 0), radius + 1, radius + 1);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0.0, fill.darker(112));
    shade.setColorAt(0.25, fill);
    shade.setColorAt(1.0, fill.lighter(104));
    painter.setBrush(shade);
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

void ScreenBrush::socket(QPainter& painter, QPointF centre, qreal radius) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QLinearGradient lip(centre - QPointF(0, radius + 3), centre + QPointF(0, radius + 3));
    lip.setColorAt(0.0, QColor(20, 24, 34));
    lip.setColorAt(1.0, QColor(170, 182, 204));
    painter.setBrush(lip);
    painter.drawEllipse(centre, radius + 2.5, radius + 2.5);
    // The gradient's centre lies above the middle, so the bottom of the hollow, 1.3 radii away, is
    // past its end and gets the darkest colour.
    QRadialGradient hollow(centre - QPointF(0, radius * 0.3), radius * 1.1);
    hollow.setColorAt(0.0, QColor(40, 46, 62));
    hollow.setColorAt(1.0, QColor(10, 12, 20));
    painter.setBrush(hollow);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// Makes each pixel either clear or opaque. The input stays unchanged, because the work is done on
// a converted copy. The matte should be the colour the image will sit on or is edged with, since
// the soft edge pixels are blended into it.
QImage ScreenBrush::hardenAlpha(const QImage& image, QColor matte) {
    // This format stores the colours without alpha multiplied in, which the blend below relies on;
    // premultiplied values would be darkened twice.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha < 128) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Weights sum to 255, so the result stays in range and an opaque pixel keeps its
            // colour. White at alpha 128 over a ground of 10 gives (255 x 128 + 10 x 127) / 255 =
            // 132.
            const auto over = [alpha](int colour, int ground) {
                return (colour * alpha + ground * (255 - alpha)) / 255;
            };
            line[x] = qRgba(over(qRed(pixel), matte.red()), over(qGreen(pixel), matte.green()),
                            over(qBlue(pixel), matte.blue()), 255);
        }
    }
    return result;
}

// Shape 0 is a triangle and 2 a flat hexagon; other values give a square. The radius runs to the
// corners in each case, so a square of radius 10.5 has sides of about 14.8.
void ScreenBrush::tile(QPainter& painter, int shape, QPointF centre, qreal radius, QColor colour) {
    QPolygonF outline;
    switch (shape) {
    case 0:
        outline = triangle(centre, radius, true);
        break;
    case 2:
        outline = flatHexagon(centre, radius);
        break;
    default:
        outline = regularPolygon(centre, radius, 4, 45.0);
        break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = outline.boundingRect();
    QLinearGradient shade(bounds.topLeft(), bounds.bottomRight());
    shade.setColorAt(0.0, colour.lighter(135));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1.0, colour.darker(140));
    painter.setBrush(shade);
    // The rim grows with the tile but not below one pixel: radius 10.5 gives 1, radius 24 gives 2.
    painter.setPen(QPen(colour.darker(220), qMax<qreal>(1.0, radius / 12.0)));
    painter.drawPolygon(outline);
    painter.restore();
}

void ScreenBrush::emblem(QPainter& painter, QPointF centre, qreal radius, qreal rimWidth) {
    const QPolygonF hexagon = pointyHexagon(centre, radius);
    // Indices for tileColour, clockwise from the top corner. Five colours fill six triangles, so
    // index 1 appears twice, placed so that the two don't touch along an edge.
    static const std::array<int, 6> colours = {0, 4, 1, 3, 2, 1};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(16, 12, 24), rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 6; ++i) {
        const QColor colour = tileColour(colours[static_cast<std::size_t>(i)]);
        QLinearGradient shade(centre, hexagon[i]);
        shade.setColorAt(0.0, colour.lighter(140));
        shade.setColorAt(1.0, colour.darker(125));
        painter.setBrush(shade);
        // The remainder brings the sixth triangle back to corner 0 and closes the ring.
        painter.drawPolygon(QPolygonF({centre, hexagon[i], hexagon[(i + 1) % 6]}));
    }
    // The outer edge is drawn once more, since a later triangle may have covered part of an
    // earlier one's line.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(hexagon);
    painter.restore();
}
