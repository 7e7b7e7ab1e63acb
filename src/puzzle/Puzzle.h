#pragma once
// The board: a grid of cells that may each hold a tile, the geometry that maps
// cells to window pixels and back, the lines along which tiles move and the
// solved test. Puzzle itself is the square tessellation; HexPuzzle and
// TrianglePuzzle replace the geometric operations. It holds no pixel: the
// screen paints the tiles it holds, by their home index.
#include "core/Geometry.h"
#include "puzzle/BoardTypes.h"
#include "puzzle/PatternTables.h"
#include "puzzle/Tile.h"

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class Notifier;

class Puzzle {
  public:
    // Failures are told to the notifier (null: silently).
    explicit Puzzle(Notifier* notifier = nullptr);
    virtual ~Puzzle();
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    virtual NeighbourFlags getNeighbours(CellPos cell) const;
    // Writes the line's cells into out (at most out.size()) and their number
    // into count; true when count > 0.
    virtual bool getLine(CellPos from, Direction d, std::span<CellPos> out, int& count) const;
    virtual bool checkSolved(int* percent) const;
    // The cell whose drawn tile covers the pixel p, counted from the board's
    // left edge and up from its bottom row of pixels (0 is that row); none
    // where no tile of the board is drawn.
    virtual CellPos cellAtPoint(BoardPoint p) const;
    virtual Direction directionBetween(CellPos from, CellPos to) const;
    virtual Point cellCentre(CellPos cell) const;
    virtual Point cellCorner(CellPos cell) const;

    // Cuts the board for the grid parameter n into tiles of a box of
    // cellWidth x cellHeight pixels, each remembering where on the 336 x 336
    // background it was cut from.
    bool createCells(int n, int cellWidth = 0, int cellHeight = 0);
    // Takes the kind's pattern table for n (false: none); cut the cells after.
    bool selectPattern(int n);
    // The pattern table taken, if any.
    PatternTable patternTable() const { return {pattern_, patternColumns_, patternRows_}; }
    // Where the colour piece of a pattern cell goes on the background, for
    // pieces of pieceWidth x pieceHeight on a table of the given rows.
    virtual Point piecePlace(CellPos cell, int pieceWidth, int pieceHeight, int rows) const;

    virtual TileShapeKind shapeKind() const { return TileShapeKind::Square; }
    // Whether the cell is part of the board, holding a tile when none is in flight.
    virtual bool isBoardCell(CellPos cell) const { return inGrid(cell); }
    // Whether the cell's tile is drawn upside down.
    virtual bool isDownwardCell(CellPos) const { return false; }
    // Height in pixels of the drawn board, from its top edge to its bottom one.
    virtual int drawnHeight() const { return rows_ * cellHeight_; }

    bool createBoard(CellPos size);
    void applyPattern();
    Tile* tileAt(CellPos cell) const;
    void placeTile(Tile* tile, CellPos cell);
    void setOrigin(int x, int y);
    Point origin() const { return {originX_, originY_}; }
    void setCellSize(int width, int height);
    std::pair<int, int> cellSize() const { return {cellWidth_, cellHeight_}; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int tileCount() const { return int(tiles_.size()); }
    Tile* tile(int homeIndex) const;    // null outside 0..tileCount-1
    int expectedId(CellPos cell) const; // 0 off the grid
    const int* pattern() const { return pattern_; }

    // The home index of the tile in each cell (-1 for none), row 0 first.
    bool exportLayout(int* out, int capacity) const;
    // Puts tiles back from such a layout, reading columns x rows entries: each
    // cell that holds a tile must name one, cells that hold none are left empty.
    // Applied only if afterwards every tile stands in exactly one cell that fits
    // it; returns whether it was. A shorter layout is refused.
    bool restoreLayout(std::span<const int> layout);
    // Every tile back in the cell it was cut for: the board as it was
    // built, without building it again.
    void returnHome();

    // Whether the tile may stand in the cell at all (triangles keep their orientation).
    virtual bool fitsCell(const Tile& tile, CellPos cell) const;

    bool inGrid(CellPos cell) const {
        return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
    }

  protected:
    int indexOf(CellPos cell) const { return cell.row * columns_ + cell.column; }
    // Makes the tiles of a board, a source rectangle and orientation at a time.
    using TileMaker = std::function<std::unique_ptr<Tile>(const Rect& source, bool downward)>;
    virtual bool buildTiles(int n, int cellWidth, int cellHeight, const TileMaker& make);
    // Builds the tiles and remembers the board as cut, for returnHome.
    bool cutTiles(int n, int cellWidth, int cellHeight, const TileMaker& make);
    void showError(const char* text, const char* caption) const;
    // Empties every cell and destroys the tiles, before a new set-up.
    void discardTiles();
    // Makes a tile, gives it id and home index i, records it and places it.
    void addTile(std::unique_ptr<Tile> tile, CellPos cell);
    // Records the table of a pattern level; applyPattern uses it only on a grid of its size.
    void setPattern(const PatternTable& table) {
        pattern_ = table.cells;
        patternColumns_ = table.columns;
        patternRows_ = table.rows;
    }

    Notifier* notifier_;
    std::vector<Tile*> board_;
    std::vector<int> expectedIds_;
    std::vector<std::unique_ptr<Tile>> tiles_;
    std::vector<Tile*> homeBoard_; // the cells as the tiles were cut into them
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    const int* pattern_ = nullptr;
    int patternColumns_ = 0;
    int patternRows_ = 0;
};
