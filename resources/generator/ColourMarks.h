#pragma once
// The symbols that tell the five pattern colours apart without their hue: a
// disc for red, a plus for green, a cross for magenta, a hollow square for
// blue and a triangle for yellow. Light with a dark rim on the four dark
// glazes, dark with a light rim on yellow, at the middle of the tile's shape.
#include "puzzle/BoardTypes.h"

#include <QImage>

class ColourMarks {
  public:
    // Paints colour's symbol onto a piece of the kind, edge pixels square.
    static void paint(QImage& piece, TileShapeKind kind, int colour, bool downward);
};
