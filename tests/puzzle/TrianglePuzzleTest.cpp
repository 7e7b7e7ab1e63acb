/*
 * Checks a board of triangular tiles that together form one big triangle: which cells hold tiles,
 * how cells neighbour and line up, where they lie in pixels and which layouts may be restored.
 * Most tests fill a board with buildBoard from a table geometry, and two then take out a tile with
 * placeTile(nullptr, ...). Row 0 is the bottom row, a cell points up when column plus row is even,
 * and directions run clockwise from 1 (up-right) to 7 (up-left), with 8 for none. Each test makes
 * its own puzzle, so none sees another's changes.
 */
#include "BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<CellPos>;

// 7 columns by 4 rows, whose rows hold 7, 5, 3 and 1 tiles: few enough to write the expected cells
// out by hand.
const BoardGeometry& triangleExtraLarge() {
    return boardGeometry(TileShapeKind::Triangle, 3);
}

TEST(TriangleBoard, TilesFillTheBigTriangleOnly) {
    for (int size = 0; size < 4; ++size) {
        const BoardGeometry& geometry = boardGeometry(TileShapeKind::Triangle, size);
        auto puzzle = buildBoard(geometry);
        EXPECT_EQ(puzzle->columns(), geometry.columns);
        EXPECT_EQ(puzzle->rows(), geometry.rows);
        EXPECT_EQ(puzzle->tileCount(), geometry.tiles);
        int i = 0;
        for (CellPos cell : allCells(*puzzle)) {
            // Each row loses one cell at both ends compared with the row below: with 7 columns,
            // row 1 keeps columns 1 to 5 and row 3 only column 3.
            const bool inside =
                cell.column >= cell.row && cell.column < geometry.columns - cell.row;
            const Tile* tile = puzzle->tileAt(cell);
            ASSERT_EQ(tile != nullptr, inside) << cell.column << "," << cell.row;
            // An empty cell expects id 0, which is also the id of the first tile, so only the
            // tileAt check above tells the two apart. The counter i advances on filled cells
            // alone.
            EXPECT_EQ(puzzle->expectedId(cell), inside ? i : 0);
            if (inside) {
                EXPECT_EQ(tile->homeIndex(), i);
                ++i;
            }
        }
    }
}

TEST(TriangleBoard, ExtraLargeRows) {
    auto puzzle = buildBoard(triangleExtraLarge());
    for (CellPos empty : Cells{{0, 1}, {6, 1}, {0, 3}, {1, 2}, {5, 2}, {2, 3}, {4, 3}})
        EXPECT_EQ(puzzle->tileAt(empty), nullptr);
    for (CellPos full : Cells{{0, 0}, {6, 0}, {1, 1}, {5, 1}, {2, 2}, {4, 2}, {3, 3}})
        EXPECT_NE(puzzle->tileAt(full), nullptr);
}

TEST(TriangleBoard, FailedSetUpShowsOnlyTheBoardMessage) {
    RecordingNotifier notifier;
    TrianglePuzzle puzzle(&notifier);
    // The negative first argument must make createCells return false and report once; a second box
    // would mean that a later step also ran and complained.
    EXPECT_FALSE(puzzle.createCells(-3, 28, 28));
    ASSERT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(notifier.boxes[0].text, "INvalid _board size.");
}

TEST(TriangleBoard, NeighboursAcrossTheThreeSides) {
    auto puzzle = buildBoard(triangleExtraLarge());
    struct Case {
        CellPos cell;
        // One flag per direction, indexed by its number. A shared side can set two of them: (0, 0)
        // reaches (1, 0) through both 1 and 2.
        NeighbourFlags flags;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1, 1, 0, 0, 0, 0, 0}}, // corner: only towards (1, 0)
        {{6, 0}, {0, 0, 0, 0, 0, 0, 1, 1}},   {{3, 3}, {0, 0, 0, 1, 0, 1, 0, 0}}, // apex: only down
        {{1, 0}, {0, 1, 1, 0, 0, 0, 1, 1}}, // downward cell of row 0
        {{2, 1}, {0, 1, 1, 1, 0, 1, 1, 1}}, // downward, inside
        {{3, 1}, {0, 1, 1, 1, 0, 1, 1, 1}}, // upward, inside
        {{1, 1}, {0, 1, 1, 1, 0, 1, 0, 0}}, // upward at the left edge
        {{0, 1}, {0, 0, 0, 0, 0, 0, 0, 0}}, // empty cell
        {{-1, -1}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle->getNeighbours(c.cell), c.flags) << c.cell.column << "," << c.cell.row;
    // A neighbour without its tile clears the flags that lead to it.
    puzzle->placeTile(nullptr, {3, 2});
    EXPECT_EQ(puzzle->getNeighbours({3, 3}), NeighbourFlags{});
    // The emptied cell itself has no neighbours either, although (2, 2), (4, 2) and (3, 3) still
    // hold tiles.
    EXPECT_EQ(puzzle->getNeighbours({3, 2}), NeighbourFlags{});
}

TEST(TriangleBoard, LinesOfTheExtraLargeBoard) {
    auto puzzle = buildBoard(triangleExtraLarge());
    // Slanted lines are listed from their top cell and rows from the left, whichever of the two
    // opposite directions is asked for. Consecutive cells share a side, so a slanted line takes up
    // to two cells from each row.
    const Cells risingFromApex = {{3, 3}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}};
    struct Case {
        CellPos from;
        Direction d;
        Cells line;
    };
    const Case cases[] = {
        {{3, 0}, 1, {{4, 2}, {4, 1}, {3, 1}, {3, 0}, {2, 0}}},
        {{3, 0}, 5, {{4, 2}, {4, 1}, {3, 1}, {3, 0}, {2, 0}}},
        {{3, 0}, 3, {{2, 2}, {2, 1}, {3, 1}, {3, 0}, {4, 0}}},
        {{3, 0}, 7, {{2, 2}, {2, 1}, {3, 1}, {3, 0}, {4, 0}}},
        {{0, 0}, 7, {{0, 0}}},
        {{6, 0}, 1, {{6, 0}}},
        {{0, 0}, 5, risingFromApex},
        {{2, 1}, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {{2, 1}, 6, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {{3, 0}, 0, {}},
        {{3, 0}, 4, {}},
        {{3, 0}, 8, {}},
        // A cell outside the board has no line through it.
        {{-1, -1}, 1, {}},
        {{0, 1}, 5, {}},
        {{-1, -1}, 3, {}},
        {{-1, -1}, 2, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineOf(*puzzle, c.from, c.d), c.line)
            << c.from.column << "," << c.from.row << " d " << c.d;
    // Unlike lineOf, directionBetween still answers for a cell outside the board.
    EXPECT_EQ(puzzle->directionBetween({-1, -1}, {0, 0}), Directions::UpRight);
}

TEST(TriangleBoard, LinesSkipCellsWithoutTiles) {
    auto puzzle = buildBoard(triangleExtraLarge());
    puzzle->placeTile(nullptr, {3, 1});
    // The line goes on beyond the gap: only (3, 1) drops out, and the other four cells keep their
    // order.
    EXPECT_EQ(lineOf(*puzzle, {3, 0}, Directions::UpRight),
              (Cells{{4, 2}, {4, 1}, {3, 0}, {2, 0}}));
}

TEST(TriangleBoard, DirectionBetweenCells) {
    TrianglePuzzle puzzle;
    ASSERT_TRUE(puzzle.createBoard({7, 4}));
    struct Case {
        CellPos from, to;
        Direction d;
    };
    // Cells need not touch to have a direction: (3, 0) to (4, 2) is up-right because both lie on
    // one line. A cell paired with itself, or with one on no common line, gives 8.
    const Case cases[] = {
        {{2, 2}, {2, 1}, 3},
        {{3, 2}, {3, 3}, 7},
        {{3, 0}, {4, 2}, 1},
        {{3, 0}, {0, 0}, 6},
        {{3, 0}, {6, 0}, 2},
        {{3, 0}, {3, 0}, 8},
        {{3, 0}, {2, 2}, 7},
        {{4, 2}, {3, 0}, 5},
        {{0, 0}, {3, 3}, 1},
        {{3, 3}, {0, 0}, 5},
        {{3, 0}, {1, 1}, 8},
        {{0, 0}, {5, 1}, 8},
        // Below an upward cell: on both diagonals; the falling one wins.
        {{3, 1}, {3, 0}, 3},
        {{2, 1}, {2, 2}, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle.directionBetween(c.from, c.to), c.d)
            << c.from.column << "," << c.from.row << " -> " << c.to.column << "," << c.to.row;
}

TEST(TriangleBoard, CornersAndCentresInTheWindow) {
    auto puzzle = buildBoard(boardGeometry(TileShapeKind::Triangle, 0)); // Small, 28 pixels
    puzzle->setOrigin(27, 78);
    // Window y grows downwards while rows count upwards, so row 0 is lowest: 78 + 11 * 28 = 386.
    // Columns advance by half a cell, 14 pixels, because neighbouring triangles interlock.
    EXPECT_EQ(puzzle->cellCorner({0, 0}), (Point{27, 386}));
    EXPECT_EQ(puzzle->cellCentre({0, 0}), (Point{41, 400}));
    EXPECT_EQ(puzzle->cellCorner({11, 11}), (Point{27 + 11 * 14, 78}));
    EXPECT_EQ(puzzle->cellCorner({22, 0}), (Point{27 + 22 * 14, 386}));
}

TEST(TriangleBoard, HitTestOutsideTheBigTriangleFindsNoTile) {
    const BoardGeometry& geometry = triangleExtraLarge();
    auto puzzle = buildBoard(geometry); // 84-pixel cells
    // Row 1 starts at x = 42 with an upward tile whose left side rises to x = 84.
    for (BoardPoint p : {BoardPoint{10, 100}, BoardPoint{40, 90}, BoardPoint{50, 160}}) {
        // Board y grows upwards, so all three points are in row 1. (50, 160) is inside the box of
        // cell (1, 1), but at that height the tile's left side is already at x = 80, so a test of
        // the box alone would wrongly find it.
        EXPECT_EQ(puzzle->cellAtPoint(p), CellPos{}) << p.x << "," << p.y;
    }
    // Beyond the left side, above the top (4 * 84 = 336) and beyond the right end of row 0 (6 * 42
    // + 84 = 336).
    EXPECT_EQ(puzzle->cellAtPoint({-90, 10}), CellPos{});
    EXPECT_EQ(puzzle->cellAtPoint({10, 340}), CellPos{});
    EXPECT_EQ(puzzle->cellAtPoint({337, 10}), CellPos{});
}

} // namespace

// A hand-edited save must not turn a triangle upside down: such a layout is
// refused and the board stays as it was; exchanging two tiles of one
// orientation is fine.
TEST(TriangleBoard, RestoreKeepsEveryTriangleInACellOfItsOrientation) {
    auto puzzle = buildBoard(triangleExtraLarge());
    // The layout has an entry for every grid cell, empty ones included: 28 for 16 tiles.
    std::vector<int> layout(size_t(puzzle->columns() * puzzle->rows()));
    ASSERT_TRUE(puzzle->exportLayout(layout.data(), int(layout.size())));
    const std::vector<int> home = layout;

    std::vector<int> upsideDown = home;
    std::swap(upsideDown[0], upsideDown[1]); // (0, 0) points up, (1, 0) down
    EXPECT_FALSE(puzzle->restoreLayout(upsideDown));
    // The vector still equals home from the first export, so the export has to succeed for the
    // comparison below to prove anything.
    ASSERT_TRUE(puzzle->exportLayout(layout.data(), int(layout.size())));
    EXPECT_EQ(layout, home);

    std::vector<int> sameOrientation = home;
    std::swap(sameOrientation[0], sameOrientation[2]); // both point up
    EXPECT_TRUE(puzzle->restoreLayout(sameOrientation));
    ASSERT_TRUE(puzzle->exportLayout(layout.data(), int(layout.size())));
    EXPECT_EQ(layout, sameOrientation);
}
