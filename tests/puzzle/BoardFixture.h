#pragma once
// Boards of every kind and size, cut the way the game cuts them, with the
// tile boxes of TileShape.
#include "core/Notifier.h"
#include "puzzle/HexPuzzle.h"
#include "puzzle/Puzzle.h"
#include "puzzle/TrianglePuzzle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// Records the failures a board tells of; no widget is made.
class RecordingNotifier : public Notifier {
  public:
    struct Box {
        QString text;
        QString caption;
        unsigned type = 0;
    };
    void notify(const QString& text, const QString& caption, unsigned type) override {
        boxes.push_back({text, caption, type});
    }

    std::vector<Box> boxes;
};

struct BoardGeometry {
    TileShapeKind kind;
    int sizeIndex;
    int n;    // the grid parameter createCells takes
    int cell; // cell width = cell height
    int columns;
    int rows;
    int tiles;
    int width; // board size in pixels
    int height;
};

inline constexpr std::array<BoardGeometry, 12> kBoards = {{
    {TileShapeKind::Square, 0, 14, 24, 14, 14, 196, 336, 336},
    {TileShapeKind::Square, 1, 12, 28, 12, 12, 144, 336, 336},
    {TileShapeKind::Square, 2, 8, 42, 8, 8, 64, 336, 336},
    {TileShapeKind::Square, 3, 6, 56, 6, 6, 36, 336, 336},
    {TileShapeKind::Hexagon, 0, 10, 24, 10, 27, 270, 328, 336},
    {TileShapeKind::Hexagon, 1, 5, 48, 5, 13, 65, 336, 336},
    {TileShapeKind::Hexagon, 2, 4, 54, 4, 11, 44, 306, 324},
    {TileShapeKind::Hexagon, 3, 3, 72, 3, 7, 21, 312, 288},
    {TileShapeKind::Triangle, 0, 23, 28, 23, 12, 144, 336, 336},
    {TileShapeKind::Triangle, 1, 15, 42, 15, 8, 64, 336, 336},
    {TileShapeKind::Triangle, 2, 13, 48, 13, 7, 49, 336, 336},
    {TileShapeKind::Triangle, 3, 7, 84, 7, 4, 16, 336, 336},
}};

std::string boardName(const BoardGeometry& geometry);
// For gtest parameter names.
struct BoardNamer {
    template <typename Info> std::string operator()(const Info& info) const {
        return boardName(info.param);
    }
};

const BoardGeometry& boardGeometry(TileShapeKind kind, int sizeIndex);

std::unique_ptr<Puzzle> makePuzzle(TileShapeKind kind, Notifier* notifier = nullptr);

// A set-up puzzle of that board, origin (0, 0); a pattern board when patterned.
std::unique_ptr<Puzzle> buildBoard(const BoardGeometry& geometry, bool patterned = false);

// Every cell of the grid, bottom row first.
std::vector<CellPos> allCells(const Puzzle& puzzle);
// The cells that hold a tile.
std::vector<CellPos> tileCells(const Puzzle& puzzle);

// The line through from along d, as a vector.
std::vector<CellPos> lineOf(const Puzzle& puzzle, CellPos from, Direction d);

// The move of the game: the tiles of the line set down in reverse order.
void reverseLine(Puzzle& puzzle, const std::vector<CellPos>& line);

// The axes of a kind, one code each.
std::vector<Direction> axesOf(TileShapeKind kind);

// The board point of a window point (board origin at the window's (0, 0)).
BoardPoint toBoardPoint(const BoardGeometry& geometry, Point windowPoint);
