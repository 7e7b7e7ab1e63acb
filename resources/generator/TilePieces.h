#pragma once
// The tile masks, outline overlays and coloured pattern pieces, cut with the
// very shapes the puzzle geometry uses so that tiles meet edge to edge.
#include "ColourQuantiser.h"

#include "puzzle/BoardTypes.h"
#include <QByteArray>
#include <QImage>

class TilePieces {
  public:
    // 1-bit DIB: black inside the upward shape, white outside.
    static QByteArray maskDib(TileShapeKind kind, int edge);
    // Two entries: 0 black on the shape's one-pixel outline, 1 transparent elsewhere.
    static IndexedImage overlay(TileShapeKind kind, int edge);
    // A glazed tile of colour 0 red, 1 green, 2 magenta, 3 blue, 4 yellow, key
    // green (0, 255, 0) outside the shape.
    static QImage piece(TileShapeKind kind, int edge, int colour, bool downward);
    // The same piece with its colour's symbol (ColourMarks) on it.
    static QImage markedPiece(TileShapeKind kind, int edge, int colour, bool downward);
};
