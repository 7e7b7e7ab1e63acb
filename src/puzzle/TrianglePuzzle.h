#pragma once
// One big upward triangle of small triangles pointing up and down; rows hold
// columns - 2r tiles. Lines: rows and both diagonal bands.
#include "puzzle/Puzzle.h"

class TrianglePuzzle : public Puzzle {
  public:
    using Puzzle::Puzzle;

    NeighbourFlags getNeighbours(CellPos cell) const override;
    bool getLine(CellPos from, Direction d, std::span<CellPos> out, int& count) const override;
    CellPos cellAtPoint(BoardPoint p) const override;
    Direction directionBetween(CellPos from, CellPos to) const override;
    Point cellCentre(CellPos cell) const override;
    Point cellCorner(CellPos cell) const override;
    bool fitsCell(const Tile& tile, CellPos cell) const override;
    bool createTiles(int n, const Surface& mask, const Surface& background,
                     Picture& overlay) override;
    // Upward pieces for cells with column + row even, downward pieces otherwise.
    bool drawPattern(int n, int firstPiece, const std::vector<Surface>& upPieces,
                     const std::vector<Surface>& downPieces, Surface& background);
    using Puzzle::drawPattern;
};
