/*
 * Lays a large triangle over a rectangular grid: row r uses columns r to columns - 1 - r, and the
 * cells beside them stay empty. Cells whose column and row add up to an even number point up, the
 * others down, and that parity drives the neighbours, the cutting and the fit test. Two band
 * numbers per cell stand for its diagonals; getLine lists a band's cells and directionBetween
 * compares the numbers, so both depend on one numbering.
 */
#include "puzzle/TrianglePuzzle.h"

#include <algorithm>

namespace {

bool pointsUp(CellPos c) {
    return (c.column + c.row) % 2 == 0;
}

// Band indices of the two diagonals through a cell, in 64 bits so that any
// cell passed in, on the grid or not, is safe to work with.
long long fallingIndex(long long c, long long r) {
    // Rounds half the sum up, so a downward cell shares its band with the upward cell to its
    // right: (3, 2) and (4, 2) both give 3.
    const long long s = c + r;
    return (s + s % 2) / 2;
}

// Counts the bands from the right corner: on 7 columns, (6, 0) gives 0, while (5, 1), (5, 0) and
// (4, 0) give 1.
long long risingIndex(long long columns, long long c, long long r) {
    return (c + r) % 2 == 0 ? (columns - c + r - 1) / 2 : (columns - c + r) / 2;
}

} // namespace

NeighbourFlags TrianglePuzzle::getNeighbours(CellPos cell) const {
    NeighbourFlags flags{};
    if (!tileAt(cell))
        return flags;
    using namespace Directions;
    const int c = cell.column;
    const int r = cell.row;
    const CellPos left{c - 1, r};
    const CellPos right{c + 1, r};
    // An upward cell's third side is below it, a downward cell's above it.
    const CellPos third = pointsUp(cell) ? CellPos{c, r - 1} : CellPos{c, r + 1};
    const auto holds = [&](CellPos n) { return tileAt(n) ? 1 : 0; };
    flags[Right] = holds(right);
    flags[Left] = holds(left);
    // Three neighbours fill six flags, two each. The side neighbours of an upward cell also serve
    // its upward slants, those of a downward cell its downward slants, and the third neighbour
    // takes the two slants left.
    if (pointsUp(cell)) {
        flags[UpRight] = holds(right);
        flags[UpLeft] = holds(left);
        flags[DownRight] = holds(third);
        flags[DownLeft] = holds(third);
    } else {
        flags[UpRight] = holds(third);
        flags[UpLeft] = holds(third);
        flags[DownRight] = holds(right);
        flags[DownLeft] = holds(left);
    }
    // A downward cell in the bottom row would otherwise report its side neighbours as lying below
    // it; there they count only as Right and Left.
    if (r == 0) {
        flags[DownRight] = 0;
        flags[DownLeft] = 0;
    }
    return flags;
}

bool TrianglePuzzle::getLine(CellPos from, Direction d, std::span<CellPos> out, int& count) const {
    count = 0;
    // A line runs through a tile of the board, never through a cell outside it.
    if (!isBoardCell(from))
        return false;
    const auto append = [&](long long c, long long r) {
        if (c < 0 || c >= columns_ || r < 0 || r >= rows_)
            return;
        const CellPos cell{int(c), int(r)};
        if (tileAt(cell) && size_t(count) < out.size())
            out[size_t(count++)] = cell;
    };
    const long long c = from.column;
    const long long r = from.row;
    // Rows at or above the grid's top hold no cell, so the walk down starts below it.
    const auto firstRowBelow = [&](long long top) { return std::min(top - 1, rows_ - 1LL); };
    switch (d) {
    case Directions::Right:
    case Directions::Left:
        for (int column = 0; column < columns_; ++column)
            append(column, r);
        break;
    case Directions::DownRight:
    case Directions::UpLeft: {
        // A band has one upward cell at its top, then a downward and an upward cell in each lower
        // row. On 7 columns, t = 3 lists (3, 3), (3, 2), (4, 2), (4, 1), (5, 1), (5, 0), (6, 0).
        const long long t = fallingIndex(c, r);
        append(t, t);
        for (long long j = firstRowBelow(t); j >= 0; --j) {
            append(2 * t - 1 - j, j);
            append(2 * t - j, j);
        }
        break;
    }
    case Directions::UpRight:
    case Directions::DownLeft: {
        const long long u = risingIndex(columns_, c, r);
        append(columns_ - 1 - u, u);
        for (long long j = firstRowBelow(u); j >= 0; --j) {
            append(columns_ - 2 * u + j, j);
            append(columns_ - 2 * u + j - 1, j);
        }
        break;
    }
    default:
        break;
    }
    return count > 0;
}

bool TrianglePuzzle::isBoardCell(CellPos cell) const {
    return inGrid(cell) && cell.column >= cell.row && cell.column <= columns_ - 1 - cell.row;
}

bool TrianglePuzzle::isDownwardCell(CellPos cell) const {
    return !pointsUp(cell);
}

Direction TrianglePuzzle::directionBetween(CellPos from, CellPos to) const {
    if (from == to)
        return Directions::None;
    // Rows are tested first, since neighbours in a row can share a band. On 7 columns (3, 2) and
    // (3, 3) share both bands; the falling test below comes first, so the way up is UpLeft.
    if (from.row == to.row)
        return to.column > from.column ? Directions::Right : Directions::Left;
    if (fallingIndex(from.column, from.row) == fallingIndex(to.column, to.row))
        return to.row > from.row ? Directions::UpLeft : Directions::DownRight;
    if (risingIndex(columns_, from.column, from.row) == risingIndex(columns_, to.column, to.row))
        return to.row > from.row ? Directions::UpRight : Directions::DownLeft;
    return Directions::None;
}

Point TrianglePuzzle::cellCentre(CellPos cell) const {
    return {originX_ + (cellWidth_ / 2) * (cell.column + 1),
            originY_ + (rows_ - cell.row - 1) * cellHeight_ + cellHeight_ / 2};
}

Point TrianglePuzzle::cellCorner(CellPos cell) const {
    return {originX_ + (cellWidth_ / 2) * cell.column,
            originY_ + (rows_ - cell.row - 1) * cellHeight_};
}

bool TrianglePuzzle::buildTiles(int n, int cw, int ch, const TileMaker& make) {
    discardTiles();
    const int rows = (n + 1) / 2;
    if (!createBoard({n, rows}))
        return false;
    // An odd n gives rows * rows tiles: 7 columns make 7 + 5 + 3 + 1 = 16.
    tiles_.reserve(size_t(rows) * size_t(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < n; ++c) {
            if (c < r || c > n - 1 - r) {
                // Skipped cells use up no tile index, so home indices and cell indices part: on 7
                // columns, cell (1, 1) has index 8 but gets tile 7.
                placeTile(nullptr, {c, r});
                continue;
            }
            const int left = c * (cw / 2);
            const int top = (rows - 1 - r) * ch;
            const Rect source{left, top, left + cw, top + ch};
            addTile(make(source, !pointsUp({c, r})), {c, r});
        }
    }
    applyPattern();
    setCellSize(cw, ch);
    return true;
}

// Half-width steps: neighbouring up and down pieces share their slanted edges.
Point TrianglePuzzle::piecePlace(CellPos cell, int pw, int ph, int rows) const {
    return {cell.column * (pw / 2), (rows - 1 - cell.row) * ph};
}

// Downward cells are those with column + row odd; only flipped tiles fit them.
bool TrianglePuzzle::fitsCell(const Tile& tile, CellPos cell) const {
    // buildTiles sets the flag by the same parity, so a tile fits its home cell; restoreLayout
    // refuses a layout in which a tile fails this test.
    return tile.isFlipped() == ((cell.column + cell.row) % 2 != 0);
}
