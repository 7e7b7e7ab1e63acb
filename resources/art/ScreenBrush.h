#pragma once
// Shared strokes for the painted screens, buttons and notices: fonts, shapes,
// bevels and the step that turns soft edges into the hard ones a GIF keeps.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;

class ScreenBrush {
  public:
    // A blank picture: transparent ARGB32 or, when opaque, RGB32 filled with fill.
    static QImage transparentCanvas(int width, int height);
    static QImage opaqueCanvas(int width, int height, QColor fill);

    static QFont font(qreal pixelSize, bool bold = false);
    // Words painted into a picture, in the language whose translator is installed.
    static QString words(const char* english);

    // Hexagon with a vertex at the top and at the bottom.
    static QPolygonF pointyHexagon(QPointF centre, qreal radius);
    // Hexagon with a flat top, as the hexagon tiles of the boards stand.
    static QPolygonF flatHexagon(QPointF centre, qreal radius);
    static QPolygonF triangle(QPointF centre, qreal radius, bool pointingUp);

    // The five tile colours of the pattern levels: red, green, magenta, blue, yellow.
    static QColor tileColour(int index);

    // Repeatable value noise in [0, 1) for a pixel and a seed.
    static qreal noise(int x, int y, int seed);

    // Text with a dark outline drawn under it, so it reads on any ground.
    static void outlinedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                             QColor fill, QColor outline, qreal outlineWidth);
    // A path filled with a shadow offset below it, the path itself and a rim.
    static void raisedPath(QPainter& painter, const QPainterPath& path, QColor top, QColor bottom,
                           QColor rim);
    // A sunken frame: dark light-from-above shading inside the rectangle edge.
    static void sunkenPanel(QPainter& painter, const QRectF& box, qreal radius, QColor fill);
    // A round recess that a toolbar button sits in.
    static void socket(QPainter& painter, QPointF centre, qreal radius);

    // Every pixel becomes fully opaque (blended over matte where it was partly
    // covered) or fully transparent, as a GIF with a transparent colour needs.
    static QImage hardenAlpha(const QImage& image, QColor matte);
    // A small coloured tile in one of the three shapes, shaded like the board's.
    static void tile(QPainter& painter, int shape, QPointF centre, qreal radius, QColor colour);
    // The game's mark: a hexagon cut into six triangles in the tile colours.
    static void emblem(QPainter& painter, QPointF centre, qreal radius, qreal rimWidth);
};
