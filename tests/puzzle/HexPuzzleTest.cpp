/*
 * Checks HexPuzzle's grid size, neighbour flags, lines, directions, window positions and hit tests
 * on boards built by the fixture. Rows interleave: odd rows sit half a column to the right of even
 * ones, so a step of one row is diagonal and a step of two rows is straight up or down. Most
 * expected values follow from a half-column position x, which is 2 * column, plus 1 on odd rows.
 * Neighbours and lines depend on the grid alone, not on which cells hold tiles.
 */
#include "BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<CellPos>;

// Index 0 has more cells than the medium board: 10 columns by 27 rows against 13 rows.
const BoardGeometry& hexSmall() {
    return boardGeometry(TileShapeKind::Hexagon, 0);
}

const BoardGeometry& hexMedium() {
    return boardGeometry(TileShapeKind::Hexagon, 1);
}

TEST(HexBoard, RowCountFollowsTheColumnCount) {
    struct Case {
        int columns, rows;
    };
    for (const Case& c : {Case{1, 3}, Case{3, 7}, Case{4, 11}, Case{5, 13}, Case{9, 21},
                          Case{10, 27}, Case{11, 29}})
        EXPECT_EQ(HexPuzzle::rowsFor(c.columns), c.rows) << c.columns;
}

TEST(HexBoard, SetUpFillsEveryCell) {
    for (int size = 0; size < 4; ++size) {
        const BoardGeometry& geometry = boardGeometry(TileShapeKind::Hexagon, size);
        auto puzzle = buildBoard(geometry);
        EXPECT_EQ(puzzle->columns(), geometry.columns);
        EXPECT_EQ(puzzle->rows(), geometry.rows);
        EXPECT_EQ(puzzle->tileCount(), geometry.tiles);
        EXPECT_EQ(tileCells(*puzzle).size(), size_t(geometry.tiles));
    }
}

TEST(HexBoard, FailedSetUpShowsOnlyTheBoardMessage) {
    // The failure is seen only through the boxes recorded here. A square Puzzle adds a second box
    // after the same failure; a HexPuzzle must not.
    RecordingNotifier notifier;
    HexPuzzle puzzle(&notifier);
    EXPECT_FALSE(puzzle.createCells(0, 24, 24));
    ASSERT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(notifier.boxes[0].text, "INvalid _board size.");
}

TEST(HexBoard, NeighboursFollowTheGridEdgesNotTheTiles) {
    auto puzzle = buildBoard(hexSmall()); // 10 x 27
    struct Case {
        CellPos cell;
        NeighbourFlags flags;
    };
    // Flags are indexed by direction code, 0 for up and then clockwise. Codes 2 and 6 stay 0
    // because these hexagons have no neighbour straight to the side. For (9, 23), in an odd row of
    // the last column, codes 1 and 3 would need column 10, so they are 0 too; up is (9, 25), two
    // rows away.
    const Case cases[] = {
        {{0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}},  {{9, 23}, {1, 0, 0, 0, 1, 1, 0, 1}},
        {{9, 25}, {0, 0, 0, 0, 1, 1, 0, 1}}, {{4, 1}, {1, 1, 0, 1, 0, 1, 0, 1}},
        {{4, 26}, {0, 0, 0, 1, 1, 1, 0, 0}}, {{0, 26}, {0, 0, 0, 1, 1, 0, 0, 0}},
        {{9, 0}, {1, 1, 0, 0, 0, 0, 0, 1}},  {{0, 7}, {1, 1, 0, 1, 1, 1, 0, 1}},
        {{5, 12}, {1, 1, 0, 1, 1, 1, 0, 1}}, {{-1, -1}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{10, 4}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle->getNeighbours(c.cell), c.flags) << c.cell.column << "," << c.cell.row;
    // Empty neighbours do not matter.
    puzzle->placeTile(nullptr, {5, 14});
    EXPECT_EQ(puzzle->getNeighbours({5, 12}), (NeighbourFlags{1, 1, 0, 1, 1, 1, 0, 1}));
}

Cells longestRisingLine() {
    Cells cells;
    // Each row moves half a column: rows 0 and 1 give column 0, rows 2 and 3 column 1, up to (9,
    // 19). Row 20 would need column 10, so the line ends at 20 cells.
    for (int r = 0; r < 20; ++r)
        cells.push_back({r / 2, r});
    return cells;
}

TEST(HexBoard, LinesOfTheSmallBoard) {
    auto puzzle = buildBoard(hexSmall());
    EXPECT_EQ(lineOf(*puzzle, {0, 0}, Directions::UpRight), longestRisingLine());
    // Both codes of this axis give the same list, bottom end first, and so does a start in the
    // middle such as (4, 8).
    EXPECT_EQ(lineOf(*puzzle, {0, 0}, Directions::DownLeft), longestRisingLine());
    EXPECT_EQ(lineOf(*puzzle, {4, 8}, Directions::DownLeft), longestRisingLine());
    EXPECT_TRUE(lineOf(*puzzle, {0, 0}, Directions::Right).empty());
    EXPECT_TRUE(lineOf(*puzzle, {0, 0}, Directions::Left).empty());
    EXPECT_TRUE(lineOf(*puzzle, {-1, -1}, Directions::UpRight).empty());
    // Unlike a line, a direction needs no cell on the grid. Row -1 counts as odd, so (-1, -1) has
    // x = -1, half a column left of (0, 0) and one row below it.
    EXPECT_EQ(puzzle->directionBetween({-1, -1}, {0, 0}), Directions::UpRight);

    // A vertical step skips a row, so a column splits into two lines: 14 even rows and 13 odd
    // ones.
    Cells evenColumn;
    for (int r = 0; r <= 26; r += 2)
        evenColumn.push_back({4, r});
    Cells oddColumn;
    for (int r = 1; r <= 25; r += 2)
        oddColumn.push_back({4, r});
    EXPECT_EQ(lineOf(*puzzle, {4, 6}, Directions::Up), evenColumn);
    EXPECT_EQ(lineOf(*puzzle, {4, 6}, Directions::Down), evenColumn);
    EXPECT_EQ(lineOf(*puzzle, {4, 7}, Directions::Up), oddColumn);

    // The falling diagonal runs from its upper-left end downward.
    EXPECT_EQ(lineOf(*puzzle, {1, 3}, Directions::DownRight),
              (Cells{{0, 6}, {0, 5}, {1, 4}, {1, 3}, {2, 2}, {2, 1}, {3, 0}}));
    EXPECT_EQ(lineOf(*puzzle, {1, 3}, Directions::UpLeft),
              lineOf(*puzzle, {1, 3}, Directions::DownRight));
    EXPECT_EQ(lineOf(*puzzle, {9, 26}, Directions::DownRight), (Cells{{9, 26}, {9, 25}}));
    Cells risingToTheTopRight;
    for (int r = 8; r <= 26; ++r)
        risingToTheTopRight.push_back({(r - 8) / 2, r});
    EXPECT_EQ(lineOf(*puzzle, {9, 26}, Directions::UpRight), risingToTheTopRight);
}

TEST(HexBoard, LinesListEveryCellWhetherItHoldsATileOrNot) {
    auto puzzle = buildBoard(hexSmall());
    puzzle->placeTile(nullptr, {1, 2});
    EXPECT_EQ(lineOf(*puzzle, {0, 0}, Directions::UpRight).size(), 20u);
}

TEST(HexBoard, DirectionBetweenCells) {
    HexPuzzle puzzle;
    struct Case {
        CellPos from, to;
        Direction d;
    };
    // A diagonal needs equal changes in x and row. From (2, 4) to (3, 7), x goes from 4 to 7 over
    // 3 rows, which gives 1; to (3, 8) it changes by 2 over 4 rows, which gives 8, no direction.
    // (2, 7) is 8 as well, because its odd row shifts it off the vertical.
    const Case cases[] = {
        {{2, 4}, {2, 5}, 1}, {{2, 4}, {1, 5}, 7}, {{2, 4}, {2, 3}, 3}, {{2, 4}, {1, 3}, 5},
        {{2, 4}, {2, 8}, 0}, {{2, 4}, {2, 7}, 8}, {{2, 4}, {5, 4}, 8}, {{2, 4}, {2, 4}, 8},
        {{2, 4}, {2, 0}, 4}, {{2, 4}, {4, 8}, 1}, {{2, 4}, {0, 0}, 5}, {{2, 4}, {0, 8}, 7},
        {{2, 4}, {4, 0}, 3}, {{2, 4}, {3, 7}, 1}, {{2, 4}, {3, 8}, 8}, {{2, 5}, {3, 6}, 1},
        {{2, 5}, {2, 6}, 7}, {{2, 5}, {3, 4}, 3}, {{2, 5}, {2, 4}, 5}, {{2, 5}, {2, 1}, 4},
        {{2, 5}, {4, 9}, 1}, {{2, 5}, {0, 1}, 5},
    };
    for (const Case& c : cases) {
        CellPos from = c.from;
        CellPos to = c.to;
        EXPECT_EQ(puzzle.directionBetween(from, to), c.d)
            << c.from.column << "," << c.from.row << " -> " << c.to.column << "," << c.to.row;
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
        EXPECT_EQ(puzzle.directionBetween(from, to), c.d);
    }
}

TEST(HexBoard, CornersAndCentresInTheWindow) {
    auto puzzle = buildBoard(boardGeometry(TileShapeKind::Hexagon, 1)); // Medium, 48 pixels
    puzzle->setOrigin(27, 78);
    // Columns are 64 pixels apart, odd rows shift 32 to the right, and rows are 24 apart. Row 0
    // lies 12 rows below the top one, hence y = 78 + 12 * 24 = 366.
    EXPECT_EQ(puzzle->cellCorner({0, 0}), (Point{27, 366}));
    EXPECT_EQ(puzzle->cellCorner({0, 1}), (Point{59, 342}));
    EXPECT_EQ(puzzle->cellCentre({0, 0}), (Point{51, 390}));
    EXPECT_EQ(puzzle->cellCorner({4, 12}), (Point{283, 78}));
    EXPECT_EQ(puzzle->cellCorner({4, 11}), (Point{315, 102}));
}

TEST(HexBoard, HitTestFollowsTheDrawnSlantedEdges) {
    // Boxes overlap, so a box test alone cannot pick the cell: (2, 6) starts at x 128 while (1, 7)
    // reaches to 144. The points at x 135 and 129 lie in both boxes, and only the slanted edge
    // tells them apart.
    auto puzzle = buildBoard(hexMedium()); // 48-pixel boxes, 13 rows, drawn 336 high
    struct Case {
        BoardPoint p;
        CellPos cell;
    };
    // Board y counts up from the bottom pixel row: y = 335 - (pixels down from the top).
    const Case cases[] = {
        {{135, 174}, {2, 6}},     // just inside the upper-left edge of (2, 6)
        {{129, 174}, {1, 7}},     // just outside it, in the odd hexagon to the upper left
        {{0, 335 - 24}, {0, 12}}, // the left corner of the top-left hexagon
        {{0, 335 - 40}, {}},      // below that corner: no hexagon is drawn there
        {{-1, 335 - 24}, {}},     // left of the board
        {{-27, 200}, {}},         {{24, 335}, {0, 12}}, // the top row of pixels
        {{24, 336}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle->cellAtPoint(c.p), c.cell) << c.p.x << "," << c.p.y;
}

} // namespace
