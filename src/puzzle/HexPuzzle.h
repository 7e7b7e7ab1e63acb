#pragma once
// Hexagonal tiles in staggered half-rows: odd rows sit half a cell higher and
// two thirds of a cell to the right. Lines: vertical and both diagonals.
#include "puzzle/Puzzle.h"

class HexPuzzle : public Puzzle {
  public:
    using Puzzle::Puzzle;

    // Rows of a board with n columns: 2n+1 (n <= 3), 2n+3 (n <= 9), 2n+7.
    static int rowsFor(int columns);

    NeighbourFlags getNeighbours(CellPos cell) const override;
    bool getLine(CellPos from, Direction d, std::span<CellPos> out, int& count) const override;
    Direction directionBetween(CellPos from, CellPos to) const override;
    Point cellCentre(CellPos cell) const override;
    Point cellCorner(CellPos cell) const override;
    TileShapeKind shapeKind() const override { return TileShapeKind::Hexagon; }
    int drawnHeight() const override;
    Point piecePlace(CellPos cell, int pieceWidth, int pieceHeight, int rows) const override;

  protected:
    bool buildTiles(int n, int cellWidth, int cellHeight, const TileMaker& make) override;
};
