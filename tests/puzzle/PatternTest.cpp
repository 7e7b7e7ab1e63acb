/*
 * Tests the colour tables of patterned boards and how a puzzle uses them. A table is looked up by
 * tile kind and n. A puzzle with a selected pattern uses a cell's colour both as the id of the
 * tile that starts there and as the id it expects there, so tiles of one colour can trade places.
 * The pattern is selected before createCells; if no table fits the grid, ids stay home indices.
 */
#include "BoardFixture.h"
#include "puzzle/PatternTables.h"
#include "puzzle/TileShape.h"

#include <gtest/gtest.h>

namespace {

TEST(PatternTables, TwelveTablesOfTheirBoardsSizesWithColoursOnly) {
    for (const BoardGeometry& geometry : kBoards) {
        const PatternTable table = PatternTables::find(geometry.kind, geometry.n);
        ASSERT_NE(table.cells, nullptr) << boardName(geometry);
        EXPECT_EQ(table.columns, geometry.columns);
        EXPECT_EQ(table.rows, geometry.rows);
        for (int r = 0; r < table.rows; ++r)
            for (int c = 0; c < table.columns; ++c) {
                // Cells are stored row by row. On a triangle board each row up loses one cell at
                // both ends: with 7 columns, row 1 runs from column 1 to column 5.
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
    // An n without a table gives null cells and zero columns, so a null check is enough to detect
    // it.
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
    // The corners differ in colour, so a table stored top row first would fail. On the square
    // board with n 6, (0, 0) is entry 0 with colour 0, and (0, 5) is entry 5 * 6 = 30 with colour
    // 2.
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
    // The colour stays the same along a rising diagonal, where the column grows by one every two
    // rows. Adding 5 keeps the index from going negative: at (0, 12), 0 - 6 = -6, -6 % 5 = -1, and
    // -1 + 5 = 4 picks the last colour, 4.
    const int sequence[5] = {0, 2, 3, 1, 4};
    for (int n : {5, 10}) {
        const PatternTable t = PatternTables::find(TileShapeKind::Hexagon, n);
        for (int r = 0; r < t.rows; ++r)
            for (int c = 0; c < t.columns; ++c)
                EXPECT_EQ(t.cells[r * t.columns + c], sequence[((c - r / 2) % 5 + 5) % 5])
                    << n << " " << c << "," << r;
    }
}

class PatternLevel : public ::testing::TestWithParam<BoardGeometry> {};

TEST_P(PatternLevel, TilesTakeTheColourOfTheirCellAsId) {
    const BoardGeometry& geometry = GetParam();
    auto puzzle = buildBoard(geometry, true);
    const PatternTable table = PatternTables::find(geometry.kind, geometry.n);
    // This compares addresses: the puzzle has to point at the very table that find returns, not at
    // a copy.
    EXPECT_EQ(puzzle->pattern(), table.cells);
    EXPECT_EQ(puzzle->patternTable().columns, geometry.columns);
    EXPECT_EQ(puzzle->patternTable().rows, geometry.rows);
    for (CellPos cell : allCells(*puzzle)) {
        const int colour = table.cells[cell.row * geometry.columns + cell.column];
        EXPECT_EQ(puzzle->expectedId(cell), colour);
        const Tile* tile = puzzle->tileAt(cell);
        // A cell starts empty exactly where its table entry is -1, which happens only on triangle
        // boards.
        ASSERT_EQ(tile == nullptr, colour == -1);
        if (tile) {
            EXPECT_EQ(tile->id(), colour);
        }
    }
    EXPECT_TRUE(puzzle->checkSolved(nullptr));
}

TEST_P(PatternLevel, TilesOfOneColourAreInterchangeable) {
    auto puzzle = buildBoard(GetParam(), true);
    const std::vector<CellPos> cells = tileCells(*puzzle);
    const auto swap = [&](CellPos a, CellPos b) {
        // The tile at a must be read first, because the next call replaces it.
        Tile* t = puzzle->tileAt(a);
        puzzle->placeTile(puzzle->tileAt(b), a);
        puzzle->placeTile(t, b);
    };
    // The two tiles of one colour farthest apart, and a tile of another colour.
    const CellPos first = cells.front();
    const int colour = puzzle->tileAt(first)->id();
    CellPos same = first;
    // Column -1 means no other colour has been found yet, so the first match is kept, while same
    // moves on to the last match.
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
    // The first cell still holds a tile of its own colour, so this swap puts exactly two tiles on
    // wrong cells. With 64 tiles that gives 100 * 62 / 64 = 96, truncated.
    swap(first, other);
    EXPECT_FALSE(puzzle->checkSolved(&percent));
    EXPECT_EQ(percent, 100 * (int(cells.size()) - 2) / int(cells.size()));
}

// Runs the PatternLevel tests once for each entry of kBoards. The names from BoardNamer must
// differ from one another, as googletest requires.
INSTANTIATE_TEST_SUITE_P(AllKindsAndSizes, PatternLevel, ::testing::ValuesIn(kBoards),
                         BoardNamer());

TEST(PatternLevelEdges, NoTableForThatSizeKeepsHomeIndices) {
    Puzzle puzzle;
    EXPECT_FALSE(puzzle.selectPattern(7));
    EXPECT_EQ(puzzle.pattern(), nullptr);
    ASSERT_TRUE(puzzle.createCells(7, 48, 48));
    // Without a pattern the id is row * columns + column, here 17.
    EXPECT_EQ(puzzle.tileAt({3, 2})->id(), 2 * 7 + 3);
    EXPECT_EQ(puzzle.expectedId({3, 2}), 2 * 7 + 3);
}

TEST(PatternLevelEdges, ATableOfAnotherGridSizeIsNeverAppliedToTheBoard) {
    Puzzle puzzle;
    ASSERT_TRUE(puzzle.selectPattern(6));
    ASSERT_TRUE(puzzle.createCells(8, 42, 42));
    // Colours only go up to 4, so 63 must be the home index 7 * 8 + 7. The table for n 6 has no
    // entry for this cell.
    EXPECT_EQ(puzzle.tileAt({7, 7})->id(), 63);
}

} // namespace
