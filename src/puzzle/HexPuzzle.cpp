/*
 * Geometry of a board of flat-topped hexagons, where a cell's neighbours lie one half-row away
 * diagonally or two half-rows away vertically. The row's parity decides which column a diagonal
 * step lands in, and the step helpers, the neighbour test, the line walk and the direction test
 * all keep to that rule. buildTiles sizes the grid with rowsFor, cuts a tile for each cell and
 * sets the box size that the pixel functions read.
 */
#include "puzzle/HexPuzzle.h"

#include <cstdlib>

namespace {

bool isOdd(int v) {
    // Comparing with 0 keeps negative odd rows odd, since -1 % 2 is -1 in C++.
    return v % 2 != 0;
}

// The derived lengths of a hexagon box: the spacing of one row's hexagons,
// the shift of the odd rows and the height of a half-row.
struct HexMetrics {
    int spacing; // S
    int shift;   // T
    int halfRow; // H
    // Multiplying before dividing keeps the thirds whole for widths divisible by 3: a width of 48
    // gives a spacing of 64 and a shift of 32, so hexagons of odd rows fill the gaps between those
    // of even rows.
    explicit HexMetrics(int cellWidth, int cellHeight)
        : spacing(4 * cellWidth / 3), shift(2 * cellWidth / 3), halfRow(cellHeight / 2) {}
};

// An odd row already stands to the right, so a step right from it raises the column, while from an
// even row the column stays: (1, 3) leads to (2, 4), and that to (2, 5).
CellPos stepUpRight(CellPos c) {
    return isOdd(c.row) ? CellPos{c.column + 1, c.row + 1} : CellPos{c.column, c.row + 1};
}
CellPos stepDownLeft(CellPos c) {
    return isOdd(c.row) ? CellPos{c.column, c.row - 1} : CellPos{c.column - 1, c.row - 1};
}
CellPos stepDownRight(CellPos c) {
    return isOdd(c.row) ? CellPos{c.column + 1, c.row - 1} : CellPos{c.column, c.row - 1};
}
CellPos stepUpLeft(CellPos c) {
    return isOdd(c.row) ? CellPos{c.column, c.row + 1} : CellPos{c.column - 1, c.row + 1};
}

} // namespace

// Each branch gives an odd count, so the bottom and top rows are both even; getLine and the source
// tops in buildTiles build on that. 3 columns give 7 rows, 4 give 11, 10 give 27.
int HexPuzzle::rowsFor(int columns) {
    if (columns <= 3)
        return 2 * columns + 1;
    if (columns <= 9)
        return 2 * columns + 3;
    return 2 * columns + 7;
}

NeighbourFlags HexPuzzle::getNeighbours(CellPos cell) const {
    NeighbourFlags flags{};
    if (!inGrid(cell))
        return flags;
    using namespace Directions;
    // Assumes six neighbours, then strikes those beyond an edge; a corner cell loses the sides of
    // both its edges. Tiles are not looked at, so an empty cell still counts as a neighbour.
    for (Direction d : {Up, UpRight, DownRight, Down, DownLeft, UpLeft})
        flags[d] = 1;
    const auto clear = [&](std::initializer_list<Direction> ds) {
        for (Direction d : ds)
            flags[d] = 0;
    };
    const int c = cell.column;
    const int r = cell.row;
    if (r == 0)
        clear({DownRight, Down, DownLeft});
    if (r == 1)
        clear({Down});
    if (r == rows_ - 1)
        clear({Up, UpRight, UpLeft});
    if (r == rows_ - 2)
        clear({Up});
    if (c == 0 && !isOdd(r))
        clear({DownLeft, UpLeft});
    if (c == columns_ - 1 && isOdd(r))
        clear({UpRight, DownRight});
    return flags;
}

bool HexPuzzle::getLine(CellPos from, Direction d, std::span<CellPos> out, int& count) const {
    count = 0;
    if (!inGrid(from))
        return false;
    const auto append = [&](CellPos cell) {
        if (size_t(count) < out.size())
            out[size_t(count++)] = cell;
    };
    const auto atLeftEdge = [](CellPos c) { return c.column == 0 && !isOdd(c.row); };
    CellPos cell = from;
    switch (d) {
    case Directions::Up:
    case Directions::Down: {
        // Vertical steps keep the row's parity, hence the stride of 2; with 7 rows the odd rows
        // end at 5 and the even ones at 6.
        const int last = isOdd(from.row) ? rows_ - 2 : rows_ - 1;
        for (int r = isOdd(from.row) ? 1 : 0; r <= last; r += 2)
            append({from.column, r});
        break;
    }
    case Directions::UpRight:
    case Directions::DownLeft:
        // Walks back to the line's lower left end first, so both directions list the same cells in
        // the same order. With 3 columns and 7 rows, (1, 3) goes back to (0, 0) and yields (0, 0),
        // (0, 1), (1, 2), (1, 3), (2, 4), (2, 5).
        while (cell.row != 0 && !atLeftEdge(cell))
            cell = stepDownLeft(cell);
        for (; cell.column < columns_ && cell.row < rows_; cell = stepUpRight(cell))
            append(cell);
        break;
    case Directions::DownRight:
    case Directions::UpLeft:
        while (!atLeftEdge(cell) && cell.row != rows_ - 1)
            cell = stepUpLeft(cell);
        for (; cell.column < columns_ && cell.row >= 0; cell = stepDownRight(cell))
            append(cell);
        break;
    default:
        break;
    }
    return count > 0;
}

int HexPuzzle::drawnHeight() const {
    // Half-rows overlap: the bottom row's top edge lies (rows - 1) half cells down.
    return (rows_ - 1) * cellHeight_ / 2 + cellHeight_;
}

Direction HexPuzzle::directionBetween(CellPos from, CellPos to) const {
    const int fx = from.column;
    const int fy = from.row;
    const int tx = to.column;
    const int ty = to.row;
    if (from == to || fy == ty)
        return Directions::None;
    if (fx == tx && isOdd(fy) == isOdd(ty))
        return ty > fy ? Directions::Up : Directions::Down;
    // ty2 shifts a target of the other row parity by one row, so that a cell on
    // the diagonal lies exactly two rows per column away.
    Direction candidate = Directions::None;
    int ty2 = ty;
    if (!isOdd(fy)) {
        if (ty < fy) {
            candidate = fx > tx ? Directions::DownLeft : Directions::DownRight;
            if (isOdd(ty))
                ty2 = candidate == Directions::DownLeft ? ty - 1 : ty + 1;
        } else {
            candidate = fx > tx ? Directions::UpLeft : Directions::UpRight;
            if (isOdd(ty))
                ty2 = candidate == Directions::UpLeft ? ty + 1 : ty - 1;
        }
    } else {
        if (ty < fy) {
            candidate = fx < tx ? Directions::DownRight : Directions::DownLeft;
            if (!isOdd(ty))
                ty2 = candidate == Directions::DownRight ? ty - 1 : ty + 1;
        } else {
            candidate = fx < tx ? Directions::UpRight : Directions::UpLeft;
            if (!isOdd(ty))
                ty2 = candidate == Directions::UpRight ? ty + 1 : ty - 1;
        }
    }
    // From (0, 0) to (1, 3) ty2 becomes 2, so across and up are both 2 and UpRight stands; to (1,
    // 5) up is 4 and the cells share no line.
    const long long across = 2 * std::llabs(static_cast<long long>(fx) - tx);
    const long long up = std::llabs(static_cast<long long>(fy) - ty2);
    return across == up ? candidate : Directions::None;
}

Point HexPuzzle::cellCentre(CellPos cell) const {
    const Point corner = HexPuzzle::cellCorner(cell);
    return {corner.x + cellWidth_ / 2, corner.y + cellHeight_ / 2};
}

Point HexPuzzle::cellCorner(CellPos cell) const {
    const HexMetrics m(cellWidth_, cellHeight_);
    return {originX_ + cell.column * m.spacing + (isOdd(cell.row) ? m.shift : 0),
            originY_ + ((rows_ - cell.row - 1) * cellHeight_) / 2};
}

bool HexPuzzle::buildTiles(int n, int cw, int ch, const TileMaker& make) {
    discardTiles();
    const int rows = rowsFor(n);
    if (!createBoard({n, rows}))
        return false;
    const HexMetrics m(cw, ch);
    // Row 0 lies lowest: 7 rows of height 48 put it at 48 * 4 - 48 = 144, the same offset that
    // cellCorner gives.
    const int topOfRow0 = ch * ((rows + 1) / 2) - ch;
    tiles_.reserve(size_t(n) * size_t(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < n; ++c) {
            const int left = (isOdd(r) ? m.shift : 0) + c * m.spacing;
            const int top = topOfRow0 - r * (ch / 2);
            const Rect source{left, top, left + cw, top + ch};
            addTile(make(source, false), {c, r});
        }
    }
    applyPattern();
    setCellSize(cw, ch);
    return true;
}

Point HexPuzzle::piecePlace(CellPos cell, int pw, int ph, int rows) const {
    const int x = (isOdd(cell.row) ? (2 * pw) / 3 : 0) + cell.column * ((4 * pw) / 3);
    return {x, (ph / 2) * (rows - 1 - cell.row)};
}
