#pragma once
// Cells, directions and board points shared by the puzzle kinds and the game.
#include <array>

// A board cell, column then row; row 0 is the bottom row. (-1, -1) is no cell.
struct CellPos {
    int column = -1;
    int row = -1;
    bool operator==(const CellPos&) const = default;
};

// 0 up, 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left, 6 left,
// 7 up-left, 8 none. The two codes of an axis name the same line.
using Direction = int;
namespace Directions {
constexpr Direction Up = 0;
constexpr Direction UpRight = 1;
constexpr Direction Right = 2;
constexpr Direction DownRight = 3;
constexpr Direction Down = 4;
constexpr Direction DownLeft = 5;
constexpr Direction Left = 6;
constexpr Direction UpLeft = 7;
constexpr Direction None = 8;
} // namespace Directions

// Flag d is 1 when a line along d continues from the cell into a neighbour.
using NeighbourFlags = std::array<int, 8>;

// Pixels from the board's left edge (x, rightward) and bottom edge (y, upward).
struct BoardPoint {
    int x = 0;
    int y = 0;
};

// The three tessellations, with the codes of the level tables.
enum class TileShapeKind : int { Triangle = 0, Square = 1, Hexagon = 2 };
