#pragma once
// One big upward triangle of small triangles pointing up and down; rows hold
// columns - 2r tiles. Lines: rows and both diagonal bands.
#include "puzzle/Puzzle.h"

class TrianglePuzzle : public Puzzle {
  public:
    using Puzzle::Puzzle;

    NeighbourFlags getNeighbours(CellPos cell) const override;
    bool getLine(CellPos from, Direction d, std::span<CellPos> out, int& count) const override;
    Direction directionBetween(CellPos from, CellPos to) const override;
    Point cellCentre(CellPos cell) const override;
    Point cellCorner(CellPos cell) const override;
    bool fitsCell(const Tile& tile, CellPos cell) const override;
    TileShapeKind shapeKind() const override { return TileShapeKind::Triangle; }
    // Cells inside the big triangle: column r to columns - 1 - r in row r.
    bool isBoardCell(CellPos cell) const override;
    bool isDownwardCell(CellPos cell) const override;
    Point piecePlace(CellPos cell, int pieceWidth, int pieceHeight, int rows) const override;

  protected:
    bool buildTiles(int n, int cellWidth, int cellHeight, const TileMaker& make) override;
};
