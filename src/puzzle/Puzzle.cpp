/*
 * Keeps the board's state and the square geometry: board_ and homeBoard_ only point at tiles that
 * tiles_ owns, and expectedIds_ runs parallel to them by cell index. createCells goes through
 * cutTiles to the virtual buildTiles, which discards the old tiles, sizes the grid, adds tiles row
 * by row and applies a pattern; cutTiles then copies the result for returnHome. A pattern must
 * therefore be selected before the cells are cut. checkSolved compares each placed tile's id with
 * the one its cell expects.
 */
#include "puzzle/Puzzle.h"

#include "core/Notifier.h"
#include "puzzle/TileShape.h"

#include <QCoreApplication>

#include <QLoggingCategory>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>

namespace {

Q_LOGGING_CATEGORY(puzzleLog, "zelvo.puzzle", QtInfoMsg)

// A vector of count zeroed entries; false when the memory is not there.
template <typename T> bool allocateZeroed(std::vector<T>& cells, int count) {
    try {
        cells.assign(size_t(count), T{});
        return true;
    } catch (const std::bad_alloc&) {
        cells.clear();
        return false;
    }
}

} // namespace

Puzzle::Puzzle(Notifier* notifier) : notifier_(notifier) {}

Puzzle::~Puzzle() {
    // The one diagnostic line of the game; shown with QT_LOGGING_RULES="zelvo.puzzle.debug=true".
    qCDebug(puzzleLog, "Deleting puzzle.");
}

// Callers mark the texts with QT_TRANSLATE_NOOP under the context "Puzzle"; the lookup here has to
// name the same context to find them.
void Puzzle::showError(const char* text, const char* caption) const {
    if (notifier_)
        notifier_->notify(QCoreApplication::translate("Puzzle", text),
                          QCoreApplication::translate("Puzzle", caption),
                          MessageBox::Ok | MessageBox::IconError);
}

bool Puzzle::createBoard(CellPos size) {
    if (size.column <= 0 || size.row <= 0) {
        //: The game's own wording, typing slips and "_board" included; translate the sense.
        showError(QT_TRANSLATE_NOOP("Puzzle", "INvalid _board size."),
                  QT_TRANSLATE_NOOP("Puzzle", "Error"));
        return false;
    }
    // A grid whose cell count does not fit an int cannot be allocated either.
    const std::int64_t cells = std::int64_t(size.column) * size.row;
    // 65536 x 65536 cells make 4294967296, too many for an int; -1 sends such a grid down the same
    // failure path as a refused allocation.
    const int count = cells > INT_MAX ? -1 : int(cells);
    if (count < 0 || !allocateZeroed(board_, count)) {
        showError(QT_TRANSLATE_NOOP("Puzzle", "Failed to allocate puzzle _board"),
                  QT_TRANSLATE_NOOP("Puzzle", "Puzzle"));
        return false;
    }
    columns_ = size.column;
    rows_ = size.row;
    if (!allocateZeroed(expectedIds_, count)) {
        showError(QT_TRANSLATE_NOOP("Puzzle", "Failed to allocate the tile ids"),
                  QT_TRANSLATE_NOOP("Puzzle", "Puzzle"));
        return false;
    }
    return true;
}

// The cells are nulled before the tiles are destroyed, so none is left pointing at a dead tile.
// createBoard frees no tiles itself, which is why each buildTiles calls this first.
void Puzzle::discardTiles() {
    std::fill(board_.begin(), board_.end(), nullptr);
    tiles_.clear();
    homeBoard_.clear();
}

void Puzzle::addTile(std::unique_ptr<Tile> tile, CellPos cell) {
    // The index is the tile's position in tiles_, which tile() and restoreLayout rely on. The id
    // and the cell's expected id start equal, so a freshly cut board counts as solved. The cell
    // must lie in the grid, because expectedIds_ is written without a check.
    const int index = tileCount();
    tile->setId(index);
    tile->setHomeIndex(index);
    tile->setHomeCell(cell);
    expectedIds_[indexOf(cell)] = index;
    placeTile(tile.get(), cell);
    tiles_.push_back(std::move(tile));
}

bool Puzzle::createCells(int n, int cellWidth, int cellHeight) {
    return cutTiles(n, cellWidth, cellHeight, [](const Rect& source, bool downward) {
        return std::make_unique<Tile>(source, downward);
    });
}

bool Puzzle::cutTiles(int n, int cellWidth, int cellHeight, const TileMaker& make) {
    const bool built = buildTiles(n, cellWidth, cellHeight, make);
    // Copied after a failed build too: discardTiles emptied homeBoard_, and returnHome assigns it
    // whole, so its length must follow board_.
    homeBoard_ = board_;
    return built;
}

bool Puzzle::selectPattern(int n) {
    const PatternTable table = PatternTables::find(shapeKind(), n);
    if (!table.cells)
        return false;
    // Only the table's pointer is kept, so its numbers must stay alive as long as the puzzle may
    // apply them.
    setPattern(table);
    return true;
}

bool Puzzle::buildTiles(int n, int cw, int ch, const TileMaker& make) {
    discardTiles();
    if (!createBoard({n, n})) {
        showError(QT_TRANSLATE_NOOP("Puzzle", "Failed to initialize the square puzzle with size."),
                  QT_TRANSLATE_NOOP("Puzzle", "Puzzle"));
        return false;
    }
    tiles_.reserve(size_t(n) * size_t(n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // Rows count upwards but pixels downwards: with 6 rows of 56 pixels, row 0 is cut at
            // 280 and row 5 at 0.
            const int top = (n - 1 - r) * ch;
            const Rect source{c * cw, top, c * cw + cw, top + ch};
            addTile(make(source, false), {c, r});
        }
    }
    setCellSize(cw, ch);
    applyPattern();
    return true;
}

Point Puzzle::piecePlace(CellPos cell, int pieceWidth, int pieceHeight, int rows) const {
    return {cell.column * pieceWidth, (rows - 1 - cell.row) * pieceHeight};
}

// Replaces the unique ids by colours, which makes tiles of one colour interchangeable for
// checkSolved, while home indices stay unique. A tile takes the colour of the cell it stands in,
// so this must run while the tiles are at home.
void Puzzle::applyPattern() {
    if (!pattern_ || patternColumns_ != columns_ || patternRows_ != rows_)
        return;
    for (size_t i = 0; i < board_.size(); ++i) {
        // Entries are read as signed 16-bit numbers, as the saved ids always were.
        const int colour = int(std::int16_t(std::uint16_t(pattern_[i] & 0xFFFF)));
        if (board_[i])
            board_[i]->setId(colour);
        expectedIds_[i] = colour;
    }
}

Tile* Puzzle::tileAt(CellPos cell) const {
    return inGrid(cell) ? board_[size_t(indexOf(cell))] : nullptr;
}

// The tile's former cell is not cleared, so a move must write both cells. Null empties a cell, and
// a cell off the grid is ignored.
void Puzzle::placeTile(Tile* tile, CellPos cell) {
    if (inGrid(cell))
        board_[size_t(indexOf(cell))] = tile;
}

Tile* Puzzle::tile(int homeIndex) const {
    return homeIndex >= 0 && homeIndex < tileCount() ? tiles_[size_t(homeIndex)].get() : nullptr;
}

int Puzzle::expectedId(CellPos cell) const {
    return inGrid(cell) ? expectedIds_[size_t(indexOf(cell))] : 0;
}

void Puzzle::setOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

void Puzzle::setCellSize(int width, int height) {
    cellWidth_ = width;
    cellHeight_ = height;
}

NeighbourFlags Puzzle::getNeighbours(CellPos cell) const {
    NeighbourFlags flags{};
    if (!inGrid(cell))
        return flags;
    const auto holdsTile = [&](int c, int r) { return tileAt({c, r}) != nullptr ? 1 : 0; };
    flags[Directions::Up] = holdsTile(cell.column, cell.row + 1);
    flags[Directions::Right] = holdsTile(cell.column + 1, cell.row);
    flags[Directions::Down] = holdsTile(cell.column, cell.row - 1);
    flags[Directions::Left] = holdsTile(cell.column - 1, cell.row);
    return flags;
}

// The line is the whole row or column through the cell, in rising order whichever way d points,
// without its empty cells. Diagonals leave count at 0 and so return false. Cells that do not fit
// into out are dropped silently.
bool Puzzle::getLine(CellPos from, Direction d, std::span<CellPos> out, int& count) const {
    count = 0;
    if (!inGrid(from))
        return false;
    const auto append = [&](CellPos cell) {
        if (tileAt(cell) && size_t(count) < out.size())
            out[size_t(count++)] = cell;
    };
    if (d == Directions::Up || d == Directions::Down) {
        for (int r = 0; r < rows_; ++r)
            append({from.column, r});
    } else if (d == Directions::Right || d == Directions::Left) {
        for (int c = 0; c < columns_; ++c)
            append({c, from.row});
    }
    return count > 0;
}

bool Puzzle::checkSolved(int* percent) const {
    int correct = 0;
    int total = 0;
    bool solved = true;
    for (size_t i = 0; i < board_.size(); ++i) {
        if (!board_[i])
            continue;
        ++total;
        if (board_[i]->id() == expectedIds_[i])
            ++correct;
        else
            solved = false;
    }
    // Truncation keeps an unsolved board below 100: 35 right tiles of 36 give 97.
    if (percent) {
        // An empty board counts as complete, like its solved flag.
        *percent = total == 0 ? 100 : int(double(correct) / double(total) * 100.0);
    }
    return solved;
}

CellPos Puzzle::cellAtPoint(BoardPoint p) const {
    if (cellWidth_ <= 0 || cellHeight_ <= 0)
        return {};
    // The pixel counted from the board's top-left corner, as tiles are drawn.
    const int x = p.x;
    // Turns the upward count into a downward one: on a board 336 pixels high, p.y = 0 becomes 335.
    const int y = drawnHeight() - 1 - p.y;
    // A row's boxes share their top edge, so most rows are passed over at once.
    for (int r = 0; r < rows_; ++r) {
        const int dy = y - (cellCorner({0, r}).y - originY_);
        if (dy < 0 || dy >= cellHeight_)
            continue;
        for (int c = 0; c < columns_; ++c) {
            const CellPos cell{c, r};
            const int dx = x - (cellCorner(cell).x - originX_);
            if (dx < 0 || dx >= cellWidth_ || !isBoardCell(cell))
                continue;
            // The boxes of hexagons and triangles overlap, so lying in a box is not enough; when
            // the shape misses the pixel, the search goes on to the next cell.
            if (TileShape::covers(shapeKind(), cellWidth_, cellHeight_, isDownwardCell(cell), dx,
                                  dy))
                return cell;
        }
    }
    return {};
}

Direction Puzzle::directionBetween(CellPos from, CellPos to) const {
    if (from == to)
        return Directions::None;
    if (from.column == to.column)
        return to.row > from.row ? Directions::Up : Directions::Down;
    if (from.row == to.row)
        return to.column > from.column ? Directions::Right : Directions::Left;
    return Directions::None;
}

Point Puzzle::cellCentre(CellPos cell) const {
    // The qualified call bypasses virtual dispatch, so a subclass with its own corner needs its
    // own centre too.
    const Point corner = Puzzle::cellCorner(cell);
    return {corner.x + cellWidth_ / 2, corner.y + cellHeight_ / 2};
}

Point Puzzle::cellCorner(CellPos cell) const {
    return {originX_ + cell.column * cellWidth_, originY_ + (rows_ - 1 - cell.row) * cellHeight_};
}

bool Puzzle::exportLayout(int* out, int capacity) const {
    if (!out || capacity < 0 || size_t(capacity) < board_.size())
        return false;
    // Home indices name single tiles, whereas ids may repeat on pattern boards.
    for (size_t i = 0; i < board_.size(); ++i)
        out[i] = board_[i] ? board_[i]->homeIndex() : -1;
    return true;
}

bool Puzzle::restoreLayout(std::span<const int> layout) {
    // Every cell of the board names its tile; a shorter layout is no position.
    if (layout.size() < board_.size())
        return false;
    // A damaged layout may leave a cell empty, name one tile twice and lose
    // another, put a tile into a cell that never holds one, or turn a triangle
    // upside down; such a board is never applied.
    std::vector<Tile*> restored(board_.size(), nullptr);
    std::vector<int> seen(tiles_.size(), 0);
    for (size_t i = 0; i < restored.size(); ++i) {
        const int v = layout[i];
        const bool namesTile = v >= 0 && v < tileCount();
        // Undoes indexOf: on 7 columns, entry 9 is column 2 of row 1.
        const CellPos cell{int(i) % columns_, int(i) / columns_};
        // One test refuses both a board cell without a valid tile and a tile in a cell outside the
        // board.
        if (namesTile != isBoardCell(cell))
            return false;
        if (!namesTile)
            continue;
        restored[i] = tiles_[size_t(v)].get();
        if (!fitsCell(*restored[i], cell))
            return false;
        if (++seen[size_t(restored[i]->homeIndex())] > 1)
            return false;
    }
    if (std::find(seen.begin(), seen.end(), 0) != seen.end())
        return false;
    // The board changes only here, after the checks have passed, so a refused layout leaves the
    // position as it was.
    board_ = std::move(restored);
    return true;
}

// Only the pointers are copied; the tiles keep their ids and home indices.
void Puzzle::returnHome() {
    board_ = homeBoard_;
}

bool Puzzle::fitsCell(const Tile&, CellPos) const {
    return true;
}
