#pragma once
// Where the keyboard stands on a board: a cell that the arrow keys move to a
// neighbouring cell. Hexagon rows are half a row apart, so Left and Right
// zig-zag between two neighbouring rows; triangle cells go straight up and
// down to the cell above or below them, whichever way they point.
#include "puzzle/BoardTypes.h"
#include "puzzle/Puzzle.h"

class BoardCursor {
  public:
    // The tile nearest the middle of the board's cells (for triangles, of the big triangle).
    static CellPos middleOf(const Puzzle& board);
    // One arrow step (Up, Right, Down or Left) from cell; the cell itself
    // when the board has nothing that way or the arrow is no arrow.
    static CellPos step(const Puzzle& board, CellPos cell, Direction arrow);

    CellPos cell() const { return cell_; }
    bool isPlaced() const { return cell_ != CellPos{}; }
    void placeOn(const Puzzle& board) { cell_ = middleOf(board); }
    void clear() { cell_ = CellPos{}; }
    // False when the step stays where it is.
    bool move(const Puzzle& board, Direction arrow);

  private:
    CellPos cell_;
};
