#include "play/BoardCursor.h"

#include <array>
#include <initializer_list>

namespace {

bool isOdd(int v) {
    return v % 2 != 0;
}

// Candidate cells of one step, the first on the board wins.
using Candidates = std::array<CellPos, 3>;

Candidates squareStep(CellPos c, Direction arrow) {
    switch (arrow) {
    case Directions::Up:
        return {CellPos{c.column, c.row + 1}};
    case Directions::Down:
        return {CellPos{c.column, c.row - 1}};
    case Directions::Right:
        return {CellPos{c.column + 1, c.row}};
    default:
        return {CellPos{c.column - 1, c.row}};
    }
}

// Odd rows stand half a hexagon to the right of even ones. Right goes up from
// an even row and down from an odd one, Left the other way round, so that
// Right then Left comes back to the same cell.
Candidates hexStep(CellPos c, Direction arrow) {
    const int col = c.column;
    const int row = c.row;
    const int leftOfOdd = isOdd(row) ? col : col - 1;
    const int rightOfOdd = isOdd(row) ? col + 1 : col;
    const CellPos upLeft{leftOfOdd, row + 1}, upRight{rightOfOdd, row + 1};
    const CellPos downLeft{leftOfOdd, row - 1}, downRight{rightOfOdd, row - 1};
    switch (arrow) {
    case Directions::Up:
        return {CellPos{col, row + 2}, isOdd(row) ? upLeft : upRight,
                isOdd(row) ? upRight : upLeft};
    case Directions::Down:
        return {CellPos{col, row - 2}, isOdd(row) ? downLeft : downRight,
                isOdd(row) ? downRight : downLeft};
    case Directions::Right:
        return isOdd(row) ? Candidates{downRight, upRight} : Candidates{upRight, downRight};
    default:
        return isOdd(row) ? Candidates{downLeft, upLeft} : Candidates{upLeft, downLeft};
    }
}

// Up and down keep the column: the cell straight above or below, sharing an
// edge or a corner. At a slanted edge of the big triangle the step leans inwards.
Candidates triangleStep(CellPos c, Direction arrow) {
    switch (arrow) {
    case Directions::Up:
        return {CellPos{c.column, c.row + 1}, CellPos{c.column + 1, c.row + 1},
                CellPos{c.column - 1, c.row + 1}};
    case Directions::Down:
        return {CellPos{c.column, c.row - 1}};
    case Directions::Right:
        return {CellPos{c.column + 1, c.row}};
    default:
        return {CellPos{c.column - 1, c.row}};
    }
}

bool isArrow(Direction d) {
    return d == Directions::Up || d == Directions::Right || d == Directions::Down ||
           d == Directions::Left;
}

} // namespace

CellPos BoardCursor::middleOf(const Puzzle& board) {
    const bool triangle = board.shapeKind() == TileShapeKind::Triangle;
    const CellPos middle{board.columns() / 2, triangle ? board.rows() / 3 : board.rows() / 2};
    if (board.isBoardCell(middle))
        return middle;
    for (int row = 0; row < board.rows(); ++row)
        for (int column = 0; column < board.columns(); ++column)
            if (board.isBoardCell({column, row}))
                return {column, row};
    return {};
}

CellPos BoardCursor::step(const Puzzle& board, CellPos cell, Direction arrow) {
    if (!board.isBoardCell(cell) || !isArrow(arrow))
        return cell;
    Candidates candidates{};
    switch (board.shapeKind()) {
    case TileShapeKind::Hexagon:
        candidates = hexStep(cell, arrow);
        break;
    case TileShapeKind::Triangle:
        candidates = triangleStep(cell, arrow);
        break;
    default:
        candidates = squareStep(cell, arrow);
        break;
    }
    for (const CellPos& next : candidates)
        if (next != CellPos{} && board.isBoardCell(next))
            return next;
    return cell;
}

bool BoardCursor::move(const Puzzle& board, Direction arrow) {
    const CellPos next = step(board, cell_, arrow);
    const bool moved = next != cell_;
    cell_ = next;
    return moved;
}
