/*
 * Loads the board's pictures, cuts a level's background into tile images and draws these, along
 * with the arrows, the cursor and the centred pictures. load comes first, because setUp takes its
 * masks, overlays and pieces from what load stored. setUp makes the background, paints the colour
 * pattern on it where the level has no picture, and hands the result to cut. From then on a tile's
 * image is found by the tile's home index, while opacity and hiding are kept by board cell, so a
 * moved tile keeps its picture but takes the brightness of the cell it stands on.
 */
#include "game/BoardPainter.h"

#include "platform/Resources.h"
#include "play/LevelTable.h"
#include "puzzle/Puzzle.h"

#include <algorithm>
#include <cstdint>

namespace {

// Resource numbers by shape code (triangle, square, hexagon); each adds the tile size.
constexpr std::array<int, 3> kOverlays{210, 214, 218};
constexpr std::array<int, 3> kMasks{222, 226, 230};
// A set holds 20 bitmaps, 4 sizes by 5 colours, so the triangles take 133 to 152 and the squares
// start at 153.
constexpr std::array<int, 3> kPieces{133, 153, 173};
constexpr std::array<int, 3> kMarkedPieces{400, 420, 440};
constexpr int kDownPieces = 234;
constexpr int kMarkedDownPieces = 460;
constexpr int kBoardPictures = 290; // plus the background number
constexpr int kSquareArrows = 194;  // plus the direction
constexpr int kTriangleArrows = 202;
constexpr int kPausePicture = 300;
constexpr int kCompletionPictures = 301; // plus the level's picture number
constexpr int kStartPicture = 305;

// Arrow picture offsets from the pressed cell's centre, by direction.
constexpr std::array<Point, 8> kSquareArrowOffsets = {
    {{-5, -33}, {8, -25}, {10, -6}, {8, 3}, {-6, 7}, {-28, 4}, {-32, -6}, {-28, -25}}};
constexpr std::array<Point, 8> kTriangleArrowOffsets = {
    {{0, 0}, {0, -27}, {6, -4}, {-2, 10}, {0, 0}, {-23, 10}, {-35, -4}, {-24, -25}}};

// Size s, colour k at index 5s + k: the resource base + s + 4k.
std::vector<Surface> loadPieces(int base) {
    // Sizes vary fastest in the resources but colours in the vector: with base 133, size 2 and
    // colour 3 come from 133 + 2 + 12 = 147 and land at index 13.
    std::vector<Surface> pieces;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 5; ++k)
            pieces.emplace_back(Resources::bitmap(base + s + 4 * k));
    return pieces;
}

const Surface* pieceAt(const std::vector<Surface>& pieces, int index) {
    return index >= 0 && size_t(index) < pieces.size() ? &pieces[size_t(index)] : nullptr;
}

} // namespace

void BoardPainter::load() {
    pausePicture_ = Resources::picture("GIF", kPausePicture);
    // No level uses completion picture 2, and there is no resource for it.
    for (int i : {0, 1, 3})
        completionPictures_[size_t(i)] = Resources::picture("GIF", kCompletionPictures + i);
    startPicture_ = Resources::picture("GIF", kStartPicture);
    for (int d = 0; d < 8; ++d) {
        squareArrows_[size_t(d)] = Resources::picture("TIFF", kSquareArrows + d);
        triangleArrows_[size_t(d)] = Resources::picture("TIFF", kTriangleArrows + d);
    }
    for (int shape = 0; shape < 3; ++shape) {
        ShapeArt& art = shapes_[size_t(shape)];
        for (int s = 0; s < 4; ++s) {
            art.overlays[size_t(s)] = Resources::picture("GIF", kOverlays[size_t(shape)] + s);
            art.masks[size_t(s)] = Surface(Resources::bitmap(kMasks[size_t(shape)] + s));
        }
        art.pieces = loadPieces(kPieces[size_t(shape)]);
        art.markedPieces = loadPieces(kMarkedPieces[size_t(shape)]);
    }
    ShapeArt& triangles = artOf(TileShapeKind::Triangle);
    // Pieces for downward cells are loaded for triangles alone; the other shapes' lists stay
    // empty, so pieceAt finds nothing in them.
    triangles.downPieces = loadPieces(kDownPieces);
    triangles.markedDownPieces = loadPieces(kMarkedDownPieces);
}

BoardPainter::ShapeArt& BoardPainter::artOf(TileShapeKind kind) {
    return shapes_[size_t(std::clamp(int(kind), 0, 2))];
}

const std::vector<Surface>& BoardPainter::markedPieces(TileShapeKind kind) const {
    return shapes_[size_t(std::clamp(int(kind), 0, 2))].markedPieces;
}

bool BoardPainter::setUp(const Puzzle& board, const LevelEntry& entry, bool markedPieces) {
    clear();
    // The size indexes the masks and overlays, which load fills from 0 to 3. On refusal the board
    // stays cleared, and draw then paints no tiles.
    if (entry.tileSize < 0 || entry.tileSize > 3)
        return false;
    const size_t size = size_t(entry.tileSize);
    ShapeArt& art = artOf(board.shapeKind());
    makeBackground(entry.background);
    // Background 0 leaves the surface without a picture, so the pattern is painted on it. The
    // first piece is tileSize * 5: size 2 starts at 10, and its colour 3 is piece 13. This must
    // precede cut, which takes the tiles from the finished background.
    if (entry.background == 0)
        paintPattern(board, entry.tileSize * 5, markedPieces ? art.markedPieces : art.pieces,
                     markedPieces ? art.markedDownPieces : art.downPieces, background_);
    cut(board, art.masks[size], background_, art.overlays[size]);
    return true;
}

void BoardPainter::cut(const Puzzle& board, const Surface& mask, const Surface& background,
                       Picture& overlay) {
    clear();
    columns_ = board.columns();
    rows_ = board.rows();
    const size_t cells = size_t(columns_) * size_t(rows_);
    opacity_.assign(cells, 1.0f);
    hidden_.assign(cells, 0);
    tiles_.reserve(size_t(board.tileCount()));
    // Images are stored in tile order, since draw and drawTile look them up by home index.
    for (int i = 0; i < board.tileCount(); ++i) {
        const Tile& tile = *board.tile(i);
        tiles_.emplace_back(mask, background, tile.source(), overlay, tile.isFlipped());
    }
}

void BoardPainter::clear() {
    tiles_.clear();
    opacity_.clear();
    hidden_.clear();
    columns_ = 0;
    rows_ = 0;
}

void BoardPainter::makeBackground(int picture) {
    background_.release();
    // A new surface, so nothing of the former level's picture remains under this one.
    background_ = Surface(kBoardSize, kBoardSize);
    if (picture == 0)
        return;
    if (picture == kOwnPictureBackground) {
        ownPicture_.drawAt(background_.dc(), 0, 0);
        return;
    }
    Resources::picture("JPEG", kBoardPictures + picture).drawAt(background_.dc(), 0, 0);
}

void BoardPainter::paintPattern(const Puzzle& board, int firstPiece,
                                const std::vector<Surface>& pieces,
                                const std::vector<Surface>& downPieces, Surface& background) {
    const PatternTable table = board.patternTable();
    // The first piece's size serves for placing the whole pattern; without that piece nothing is
    // painted.
    const Surface* first = pieceAt(pieces, firstPiece);
    if (!table.cells || !first)
        return;
    const auto [pw, ph] = first->size();
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            const int colour = table.cells[r * table.columns + c];
            // -1 marks a cell without a colour, and the background stays as it is there.
            if (colour == -1)
                continue;
            const CellPos cell{c, r};
            const std::vector<Surface>& list = board.isDownwardCell(cell) ? downPieces : pieces;
            const Point at = board.piecePlace(cell, pw, ph, table.rows);
            if (const Surface* piece = pieceAt(list, firstPiece + colour))
                piece->drawTransparent(background.dc(), at.x, at.y, kKeyGreen);
        }
    }
}

int BoardPainter::cellIndex(CellPos cell) const {
    // Rows are stored one after another: with 7 columns, column 3 of row 2 is index 17. Off the
    // board, and for any cell after clear, the answer is -1.
    if (cell.column < 0 || cell.column >= columns_ || cell.row < 0 || cell.row >= rows_)
        return -1;
    return cell.row * columns_ + cell.column;
}

Point BoardPainter::cellCorner(const Puzzle& board, CellPos cell) const {
    const Point corner = board.cellCorner(cell);
    return {origin_.x + corner.x, origin_.y + corner.y};
}

Point BoardPainter::cellCentre(const Puzzle& board, CellPos cell) const {
    const Point centre = board.cellCentre(cell);
    return {origin_.x + centre.x, origin_.y + centre.y};
}

void BoardPainter::setAllOpacity(float value) {
    std::fill(opacity_.begin(), opacity_.end(), value);
}

void BoardPainter::setOpacity(float value, CellPos cell) {
    if (const int i = cellIndex(cell); i >= 0)
        opacity_[size_t(i)] = value;
}

float BoardPainter::opacity(CellPos cell) const {
    const int i = cellIndex(cell);
    // Setting a cell off the board is ignored, and reading one gives 0.
    return i >= 0 ? opacity_[size_t(i)] : 0.0f;
}

// Adds to the cells already hidden; showAllCells or a new cut brings them back.
void BoardPainter::hideCells(std::span<const CellPos> cells) {
    for (const CellPos cell : cells)
        if (const int i = cellIndex(cell); i >= 0)
            hidden_[size_t(i)] = 1;
}

void BoardPainter::showAllCells() {
    std::fill(hidden_.begin(), hidden_.end(), 0);
}

void BoardPainter::draw(Canvas& target, const Puzzle& board) const {
    // The arrays are sized for the board that was cut, so a larger board would index past them;
    // after clear both counts are 0.
    if (board.columns() != columns_ || board.rows() != rows_)
        return;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            const CellPos cell{c, r};
            const size_t i = size_t(cellIndex(cell));
            const Tile* tile = board.tileAt(cell);
            if (!tile || hidden_[i] || size_t(tile->homeIndex()) >= tiles_.size())
                continue;
            const Point corner = cellCorner(board, cell);
            tiles_[size_t(tile->homeIndex())].draw(target, corner.x, corner.y, opacity_[i]);
        }
    }
}

// Tiles are numbered as they were cut, bottom row first and left to right:
// drawn in that order they overlap as the board in play does.
void BoardPainter::drawHome(Canvas& target, const Puzzle& board) const {
    // The smaller count keeps the index valid when the tiles have been cleared. Opacity and hidden
    // cells are ignored here: the tiles are drawn at 1.0.
    const int count = std::min(board.tileCount(), int(tiles_.size()));
    for (int i = 0; i < count; ++i) {
        const Point corner = cellCorner(board, board.tile(i)->homeCell());
        tiles_[size_t(i)].draw(target, corner.x, corner.y, 1.0f);
    }
}

void BoardPainter::drawTile(Canvas& target, int homeIndex, PointF at) const {
    // `at` is used as given, without origin_ added, unlike the drawing by cell.
    if (homeIndex >= 0 && size_t(homeIndex) < tiles_.size())
        tiles_[size_t(homeIndex)].drawFloat(target, at.x, at.y, 1.0f);
}

void BoardPainter::drawArrows(Canvas& target, const Puzzle& board, CellPos cell,
                              const NeighbourFlags& lines) const {
    // Hexagons share the arrows and offsets of the squares.
    const bool triangles = board.shapeKind() == TileShapeKind::Triangle;
    const auto& arrows = triangles ? triangleArrows_ : squareArrows_;
    const auto& offsets = triangles ? kTriangleArrowOffsets : kSquareArrowOffsets;
    const Point centre = cellCentre(board, cell);
    for (size_t i = 0; i < 8; ++i) {
        // lines, arrows and offsets share the direction index: with the centre at (100, 100),
        // square arrow 2 is drawn at (110, 94).
        if (lines[i] == 0 || arrows[i].isEmpty())
            continue;
        arrows[i].drawAt(target, centre.x + offsets[i].x, centre.y + offsets[i].y);
    }
}

void BoardPainter::drawCursor(Canvas& target, const Puzzle& board, CellPos cell) {
    const auto [w, h] = board.cellSize();
    cursorRing_.draw(target, cellCorner(board, cell), board.shapeKind(), w, h,
                     board.isDownwardCell(cell));
}

void BoardPainter::drawCentred(Canvas& target, const Picture& picture) const {
    // The halves are whole numbers: a picture 101 wide starts 50 left of the middle.
    picture.drawAt(target, origin_.x + kBoardSize / 2 - picture.width() / 2,
                   origin_.y + kBoardSize / 2 - picture.height() / 2);
}

void BoardPainter::drawPausePicture(Canvas& target) const {
    drawCentred(target, pausePicture_);
}

void BoardPainter::drawCompletionPicture(Canvas& target, int picture) const {
    if (picture >= 0 && picture < int(completionPictures_.size()))
        drawCentred(target, completionPictures_[size_t(picture)]);
}

void BoardPainter::drawStartPicture(Canvas& target) const {
    drawCentred(target, startPicture_);
}
