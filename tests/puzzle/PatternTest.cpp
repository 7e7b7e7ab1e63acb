#include "BoardFixture.h"
#include "puzzle/PatternTables.h"
#include "puzzle/TileShape.h"

#include <gtest/gtest.h>

namespace {

const Colour kPieceColours[5] = {rgb(200, 0, 0), rgb(0, 200, 0), rgb(200, 0, 200), rgb(0, 0, 200),
                                 rgb(200, 200, 0)};

int colourIndex(Colour c) {
    for (int i = 0; i < 5; ++i)
        if (kPieceColours[i] == c)
            return i;
    return c == kBlack ? -1 : -2;
}

// Five pieces (one per colour) for each of the four sizes, entry size * 5 + colour:
// the colour inside the shape, key green outside it.
std::vector<Surface> pieceList(TileShapeKind kind, bool downward) {
    std::vector<Surface> pieces;
    for (int size = 0; size < 4; ++size) {
        const int cell = boardGeometry(kind, size).cell;
        for (Colour colour : kPieceColours) {
            Canvas piece(cell, cell);
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x)
                    piece.setPixel(x, y,
                                   TileShape::covers(kind, cell, cell, downward, x, y) ? colour
                                                                                       : kKeyGreen);
            pieces.emplace_back(std::move(piece));
        }
    }
    return pieces;
}

TEST(PatternTables, TwelveTablesOfTheirBoardsSizesWithColoursOnly) {
    for (const BoardGeometry& geometry : kBoards) {
        const PatternTable table = PatternTables::find(geometry.kind, geometry.n);
        ASSERT_NE(table.cells, nullptr) << boardName(geometry);
        EXPECT_EQ(table.columns, geometry.columns);
        EXPECT_EQ(table.rows, geometry.rows);
        for (int r = 0; r < table.rows; ++r)
            for (int c = 0; c < table.columns; ++c) {
                const int v = table.cells[r * table.columns + c];
                // -1 exactly outside the big triangle of triangle boards.
                const bool outside = geometry.kind == TileShapeKind::Triangle &&
                                     (c < r || c > geometry.columns - 1 - r);
                if (outside)
                    EXPECT_EQ(v, -1) << boardName(geometry) << " " << c << "," << r;
                else
                    EXPECT_TRUE(v >= 0 && v <= 4) << boardName(geometry) << " " << c << "," << r;
            }
    }
    EXPECT_EQ(PatternTables::find(TileShapeKind::Square, 7).cells, nullptr);
    EXPECT_EQ(PatternTables::find(TileShapeKind::Hexagon, 6).cells, nullptr);
    EXPECT_EQ(PatternTables::find(TileShapeKind::Triangle, 14).cells, nullptr);
    EXPECT_EQ(PatternTables::find(TileShapeKind::Square, 7).columns, 0);
}

TEST(PatternTables, RowZeroIsTheBottomRow) {
    struct Case {
        TileShapeKind kind;
        int n, column, row, colour;
    };
    const Case cases[] = {
        {TileShapeKind::Square, 6, 0, 0, 0},    {TileShapeKind::Square, 6, 5, 0, 1},
        {TileShapeKind::Square, 6, 0, 5, 2},    {TileShapeKind::Square, 6, 5, 5, 3},
        {TileShapeKind::Square, 8, 0, 2, 4},    {TileShapeKind::Square, 8, 7, 7, 0},
        {TileShapeKind::Square, 12, 11, 8, 1},  {TileShapeKind::Square, 14, 0, 0, 1},
        {TileShapeKind::Square, 14, 1, 0, 3},   {TileShapeKind::Square, 14, 0, 13, 0},
        {TileShapeKind::Square, 14, 13, 13, 1}, {TileShapeKind::Hexagon, 3, 0, 6, 4},
        {TileShapeKind::Hexagon, 3, 2, 0, 2},   {TileShapeKind::Hexagon, 4, 0, 5, 2},
        {TileShapeKind::Hexagon, 4, 3, 5, 3},   {TileShapeKind::Hexagon, 4, 1, 10, 1},
        {TileShapeKind::Hexagon, 5, 0, 12, 4},  {TileShapeKind::Hexagon, 10, 0, 26, 3},
        {TileShapeKind::Triangle, 7, 1, 1, 2},  {TileShapeKind::Triangle, 7, 5, 1, 3},
        {TileShapeKind::Triangle, 7, 3, 0, 1},  {TileShapeKind::Triangle, 13, 3, 3, 3},
        {TileShapeKind::Triangle, 13, 9, 3, 2}, {TileShapeKind::Triangle, 15, 7, 3, 4},
        {TileShapeKind::Triangle, 15, 7, 0, 0}, {TileShapeKind::Triangle, 23, 10, 0, 1},
        {TileShapeKind::Triangle, 23, 8, 8, 2}, {TileShapeKind::Triangle, 23, 14, 8, 3},
        {TileShapeKind::Triangle, 23, 4, 4, 3}, {TileShapeKind::Triangle, 23, 18, 4, 4},
    };
    for (const Case& c : cases) {
        const PatternTable t = PatternTables::find(c.kind, c.n);
        EXPECT_EQ(t.cells[c.row * t.columns + c.column], c.colour)
            << int(c.kind) << " n " << c.n << " at " << c.column << "," << c.row;
    }
}

TEST(PatternTables, LargerHexagonTablesRepeatOneSequence) {
    const int sequence[5] = {0, 2, 3, 1, 4};
    for (int n : {5, 10}) {
        const PatternTable t = PatternTables::find(TileShapeKind::Hexagon, n);
        for (int r = 0; r < t.rows; ++r)
            for (int c = 0; c < t.columns; ++c)
                EXPECT_EQ(t.cells[r * t.columns + c], sequence[((c - r / 2) % 5 + 5) % 5])
                    << n << " " << c << "," << r;
    }
}

class PatternLevel : public ::testing::TestWithParam<BoardGeometry> {
  protected:
    // Paints the pattern onto a black background and cuts the tiles from it.
    std::unique_ptr<Puzzle> paintAndCut(Surface& background) {
        const BoardGeometry& geometry = GetParam();
        auto puzzle = makePuzzle(geometry.kind);
        const int first = geometry.sizeIndex * 5;
        bool painted = false;
        if (geometry.kind == TileShapeKind::Triangle)
            painted = static_cast<TrianglePuzzle&>(*puzzle).drawPattern(
                geometry.n, first, pieceList(geometry.kind, false), pieceList(geometry.kind, true),
                background);
        else
            painted =
                puzzle->drawPattern(geometry.n, first, pieceList(geometry.kind, false), background);
        EXPECT_TRUE(painted);
        const Surface mask(TileShape::mask(geometry.kind, geometry.cell, geometry.cell));
        Picture overlay = TileShape::overlay(geometry.kind, geometry.cell, geometry.cell);
        EXPECT_TRUE(puzzle->createTiles(geometry.n, mask, background, overlay));
        return puzzle;
    }

    // A point well inside the cell's shape, in board picture pixels.
    Point insidePoint(const Puzzle& puzzle, CellPos cell) const {
        const BoardGeometry& geometry = GetParam();
        Point p = puzzle.cellCentre(cell);
        if (geometry.kind == TileShapeKind::Triangle) {
            const bool up = (cell.column + cell.row) % 2 == 0;
            p.y = puzzle.cellCorner(cell).y + (up ? 3 * geometry.cell / 4 : geometry.cell / 4);
        }
        return p;
    }
};

TEST_P(PatternLevel, EachCellIsPaintedInItsColourAndTilesTakeTheColourAsId) {
    const BoardGeometry& geometry = GetParam();
    Surface background{Canvas(336, 336)};
    auto puzzle = paintAndCut(background);
    const PatternTable table = PatternTables::find(geometry.kind, geometry.n);
    EXPECT_EQ(puzzle->pattern(), table.cells);
    for (CellPos cell : allCells(*puzzle)) {
        const int colour = table.cells[cell.row * geometry.columns + cell.column];
        EXPECT_EQ(puzzle->expectedId(cell), colour);
        const Tile* tile = puzzle->tileAt(cell);
        ASSERT_EQ(tile == nullptr, colour == -1);
        if (!tile)
            continue;
        EXPECT_EQ(tile->id(), colour);
        const Point p = insidePoint(*puzzle, cell);
        EXPECT_EQ(colourIndex(background.dc().pixel(p.x, p.y)), colour)
            << cell.column << "," << cell.row;
    }
    // The key colour is never painted, and nothing is painted outside the pieces.
    int keyed = 0;
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 336; ++x)
            keyed += colourIndex(background.dc().pixel(x, y)) == -2;
    EXPECT_EQ(keyed, 0);
    EXPECT_TRUE(puzzle->checkSolved(nullptr));
}

TEST_P(PatternLevel, TilesOfOneColourAreInterchangeable) {
    Surface background{Canvas(336, 336)};
    auto puzzle = paintAndCut(background);
    const std::vector<CellPos> cells = tileCells(*puzzle);
    const auto swap = [&](CellPos a, CellPos b) {
        Tile* t = puzzle->tileAt(a);
        puzzle->placeTile(puzzle->tileAt(b), a);
        puzzle->placeTile(t, b);
    };
    // The two tiles of one colour farthest apart, and a tile of another colour.
    const CellPos first = cells.front();
    const int colour = puzzle->tileAt(first)->id();
    CellPos same = first;
    CellPos other{-1, -1};
    for (CellPos cell : cells) {
        if (puzzle->tileAt(cell)->id() == colour)
            same = cell;
        else if (other.column < 0)
            other = cell;
    }
    ASSERT_NE(same, first);
    swap(first, same);
    int percent = 0;
    EXPECT_TRUE(puzzle->checkSolved(&percent));
    EXPECT_EQ(percent, 100);
    swap(first, other);
    EXPECT_FALSE(puzzle->checkSolved(&percent));
    EXPECT_EQ(percent, 100 * (int(cells.size()) - 2) / int(cells.size()));
}

INSTANTIATE_TEST_SUITE_P(AllKindsAndSizes, PatternLevel, ::testing::ValuesIn(kBoards),
                         BoardNamer());

TEST(PatternLevelEdges, NoTableForThatSizePaintsNothingAndKeepsHomeIndices) {
    Puzzle puzzle;
    Surface background{Canvas(336, 336)};
    EXPECT_FALSE(puzzle.drawPattern(7, 0, pieceList(TileShapeKind::Square, false), background));
    EXPECT_EQ(puzzle.pattern(), nullptr);
    for (int y = 0; y < 336; y += 5)
        for (int x = 0; x < 336; x += 5)
            ASSERT_EQ(background.dc().pixel(x, y), kBlack);
    const Surface mask(TileShape::mask(TileShapeKind::Square, 48, 48));
    Picture overlay;
    ASSERT_TRUE(puzzle.createTiles(7, mask, background, overlay));
    EXPECT_EQ(puzzle.tileAt({3, 2})->id(), 2 * 7 + 3);
    EXPECT_EQ(puzzle.expectedId({3, 2}), 2 * 7 + 3);
}

TEST(PatternLevelEdges, ATableOfAnotherGridSizeIsNeverAppliedToTheBoard) {
    Puzzle puzzle;
    Surface background{Canvas(336, 336)};
    ASSERT_TRUE(puzzle.drawPattern(6, 15, pieceList(TileShapeKind::Square, false), background));
    const Surface mask(TileShape::mask(TileShapeKind::Square, 42, 42));
    Picture overlay;
    ASSERT_TRUE(puzzle.createTiles(8, mask, background, overlay));
    EXPECT_EQ(puzzle.tileAt({7, 7})->id(), 63);
}

TEST(PatternLevelEdges, MissingPiecesPaintNothing) {
    HexPuzzle hex;
    TrianglePuzzle triangle;
    Surface background{Canvas(336, 336)};
    const std::vector<Surface> none;
    const std::vector<Surface> onlyRed = {Surface(Canvas(72, 72))};
    EXPECT_TRUE(hex.drawPattern(3, 15, none, background));
    EXPECT_TRUE(hex.drawPattern(3, 0, onlyRed, background));
    EXPECT_TRUE(triangle.drawPattern(7, -5, none, none, background));
    EXPECT_TRUE(triangle.drawPattern(7, 0, onlyRed, none, background));
    EXPECT_NE(hex.pattern(), nullptr);
}

} // namespace
