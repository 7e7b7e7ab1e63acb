/*
 * Tests Puzzle as a square board: set-up and its error boxes, placement, neighbours, lines, pixel
 * positions, progress and saved layouts. Cells are numbered row by row from the bottom left, and
 * that number serves as a tile's home index, its starting id and its slot in a saved layout.
 * checkSolved compares the ids of placed tiles with those their cells expect, so the tests change
 * progress by moving tiles or altering ids. Unlike on the hexagon board, neighbours and lines
 * count only cells that hold tiles.
 */
#include "BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using D = Direction;
using Cells = std::vector<CellPos>;

// Size 0 has more cells than size 2: 14 x 14 against 8 x 8.
const BoardGeometry& squareSmall() {
    return boardGeometry(TileShapeKind::Square, 0);
}
const BoardGeometry& squareLarge() {
    return boardGeometry(TileShapeKind::Square, 2);
}

TEST(SquareBoardSetUp, RejectsSizesBelowOneWithTheBoardMessage) {
    struct Case {
        CellPos size;
    };
    for (const Case& c : {Case{{0, 5}}, Case{{5, 0}}, Case{{-1, -1}}}) {
        // A fresh notifier and puzzle for each size let the test demand exactly one box per
        // failure.
        RecordingNotifier notifier;
        Puzzle puzzle(&notifier);
        EXPECT_FALSE(puzzle.createBoard(c.size));
        ASSERT_EQ(notifier.boxes.size(), 1u);
        EXPECT_EQ(notifier.boxes[0].text, "INvalid _board size.");
        EXPECT_EQ(notifier.boxes[0].caption, "Error");
        EXPECT_EQ(notifier.boxes[0].type, MessageBox::Ok | MessageBox::IconError);
        // After a refused size the grid has no columns, so even (0, 0) is off the board.
        EXPECT_EQ(puzzle.columns(), 0);
        EXPECT_EQ(puzzle.tileAt({0, 0}), nullptr);
    }
}

TEST(SquareBoardSetUp, FailedCreateCellsShowsBothMessagesAndLeavesNoDanglingTiles) {
    RecordingNotifier notifier;
    Puzzle puzzle(&notifier);
    // This call has to succeed so that the failing one has tiles to drop. The board's own message
    // comes first, then the one for the square puzzle.
    ASSERT_TRUE(puzzle.createCells(3, 24, 24));
    EXPECT_FALSE(puzzle.createCells(0, 24, 24));
    ASSERT_EQ(notifier.boxes.size(), 2u);
    EXPECT_EQ(notifier.boxes[0].text, "INvalid _board size.");
    EXPECT_EQ(notifier.boxes[1].text, "Failed to initialize the square puzzle with size.");
    EXPECT_EQ(notifier.boxes[1].caption, "Puzzle");
    // The first set-up's tiles are gone; no cell may still point at them.
    for (CellPos cell : allCells(puzzle))
        EXPECT_EQ(puzzle.tileAt(cell), nullptr);
    EXPECT_EQ(puzzle.tileCount(), 0);
}

TEST(SquareBoardSetUp, TilesStartHomeWithIdsAndTheirSourceInThePicture) {
    for (int size = 0; size < 4; ++size) {
        const BoardGeometry& geometry = boardGeometry(TileShapeKind::Square, size);
        auto puzzle = buildBoard(geometry);
        EXPECT_EQ(puzzle->tileCount(), geometry.tiles);
        EXPECT_EQ(puzzle->cellSize(), std::make_pair(geometry.cell, geometry.cell));
        // The counter follows allCells, which fixes the numbering: tile order, home index and
        // starting id all equal row * columns + column.
        int i = 0;
        for (CellPos cell : allCells(*puzzle)) {
            const Tile* tile = puzzle->tileAt(cell);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile, puzzle->tile(i));
            EXPECT_EQ(tile->homeIndex(), i);
            EXPECT_EQ(tile->id(), i);
            EXPECT_EQ(puzzle->expectedId(cell), i);
            EXPECT_EQ(tile->homeCell(), cell);
            // Row 0 is the bottom row; the picture's rows count down from its top.
            const int top = (geometry.rows - 1 - cell.row) * geometry.cell;
            // With 14 rows of 24 pixels, cell (0, 0) gets top = 13 * 24 = 312, so its tile shows
            // the picture's bottom-left square, from 312 to 336.
            EXPECT_EQ(tile->source(),
                      (Rect{cell.column * geometry.cell, top, (cell.column + 1) * geometry.cell,
                            top + geometry.cell}));
            ++i;
        }
    }
}

TEST(SquareBoard, OffGridCellsHoldNothingAndIgnorePlacement) {
    auto puzzle = buildBoard(squareLarge());
    for (CellPos off : Cells{{-1, -1}, {8, 0}, {0, 8}, {-1, 3}}) {
        EXPECT_EQ(puzzle->tileAt(off), nullptr);
        // Without a range check, (8, 0) would become index 8, which is cell (0, 1). Overwriting
        // the tile there would make the checkSolved at the end fail.
        puzzle->placeTile(puzzle->tile(0), off);
        EXPECT_EQ(puzzle->getNeighbours(off), NeighbourFlags{});
    }
    EXPECT_EQ(puzzle->tile(-1), nullptr);
    EXPECT_EQ(puzzle->tile(64), nullptr);
    EXPECT_TRUE(puzzle->checkSolved(nullptr));
}

TEST(SquareBoard, NeighboursAreTheFourCellsThatHoldTiles) {
    auto puzzle = buildBoard(squareLarge());
    struct Case {
        CellPos cell;
        NeighbourFlags flags;
    };
    // Flags use the direction codes 0 up, 2 right, 4 down and 6 left; diagonal codes stay 0. (7,
    // 0) is the lower-right corner, so only up and left are set.
    const Case cases[] = {
        {{0, 0}, {1, 0, 1, 0, 0, 0, 0, 0}}, {{7, 7}, {0, 0, 0, 0, 1, 0, 1, 0}},
        {{3, 4}, {1, 0, 1, 0, 1, 0, 1, 0}}, {{7, 0}, {1, 0, 0, 0, 0, 0, 1, 0}},
        {{0, 7}, {0, 0, 1, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle->getNeighbours(c.cell), c.flags) << c.cell.column << "," << c.cell.row;
    // An empty neighbour clears its flag; an empty cell itself still has flags.
    puzzle->placeTile(nullptr, {3, 5});
    EXPECT_EQ(puzzle->getNeighbours({3, 4}), (NeighbourFlags{0, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(puzzle->getNeighbours({3, 5}), (NeighbourFlags{1, 0, 1, 0, 1, 0, 1, 0}));
}

TEST(SquareBoard, LinesRunBottomToTopAndLeftToRightWhicheverCodeOfTheAxis) {
    auto puzzle = buildBoard(squareLarge());
    Cells column;
    Cells row;
    for (int i = 0; i < 8; ++i) {
        column.push_back({3, i});
        row.push_back({i, 5});
    }
    EXPECT_EQ(lineOf(*puzzle, {3, 5}, Directions::Up), column);
    EXPECT_EQ(lineOf(*puzzle, {3, 5}, Directions::Down), column);
    EXPECT_EQ(lineOf(*puzzle, {3, 5}, Directions::Right), row);
    EXPECT_EQ(lineOf(*puzzle, {3, 5}, Directions::Left), row);
    // Diagonals, None and numbers that are no direction code name no axis of a square grid, so the
    // line comes back empty.
    for (D d : {Directions::UpRight, Directions::DownRight, Directions::DownLeft,
                Directions::UpLeft, Directions::None, 9, -1})
        EXPECT_TRUE(lineOf(*puzzle, {3, 5}, d).empty()) << d;
    EXPECT_TRUE(lineOf(*puzzle, {-1, -1}, Directions::Up).empty());
}

TEST(SquareBoard, LineWithItsTilesLiftedIsEmptyAndCountsOnlyPlacedTiles) {
    auto puzzle = buildBoard(squareLarge());
    for (int c = 0; c < 8; ++c)
        puzzle->placeTile(nullptr, {c, 2});
    // Row 2 has lost every tile, so its line is empty; column 4 has lost one and keeps 7 of 8. The
    // 56 tiles still placed are all home, so progress stays at 100.
    EXPECT_TRUE(lineOf(*puzzle, {4, 2}, Directions::Right).empty());
    EXPECT_EQ(lineOf(*puzzle, {4, 2}, Directions::Up).size(), 7u);
    int percent = -1;
    EXPECT_TRUE(puzzle->checkSolved(&percent));
    EXPECT_EQ(percent, 100);
}

TEST(SquareBoard, GetLineWritesNoMoreThanTheBufferHolds) {
    auto puzzle = buildBoard(squareSmall());
    std::array<CellPos, 5> small{};
    int count = 0;
    // Row 0 has 14 cells and the buffer 5. The line is cut off after (4, 0), and the call still
    // returns true, with count giving the number written.
    EXPECT_TRUE(puzzle->getLine({0, 0}, Directions::Right, small, count));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(small[4], (CellPos{4, 0}));
}

TEST(SquareBoard, CellAtPointIsTheCellDrawnOverThePixel) {
    auto puzzle = buildBoard(squareSmall()); // 14 x 14 cells of 24 pixels
    struct Case {
        BoardPoint p;
        CellPos cell;
    };
    // Division alone would put x = -1 in column 0, since -1 / 24 is 0 in C++, so negative points
    // need their own check. The board is 14 * 24 = 336 pixels wide, which makes 335 the last pixel
    // inside. (100, 50) gives 100 / 24 = 4 and 50 / 24 = 2.
    const Case cases[] = {
        {{0, 0}, {0, 0}},      {{23, 23}, {0, 0}},   {{24, 0}, {1, 0}},      {{-1, 5}, {-1, -1}},
        {{-24, 5}, {-1, -1}},  {{5, -24}, {-1, -1}}, {{335, 335}, {13, 13}}, {{336, 10}, {-1, -1}},
        {{10, 336}, {-1, -1}}, {{100, 50}, {4, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle->cellAtPoint(c.p), c.cell) << c.p.x << "," << c.p.y;
}

TEST(SquareBoard, CellAtPointOnABoardNotSetUpIsNoCell) {
    // No cell size has been given yet, so the call must answer without dividing by one.
    Puzzle puzzle;
    EXPECT_EQ(puzzle.cellAtPoint({10, 10}), CellPos{});
}

TEST(SquareBoard, DirectionBetweenCells) {
    Puzzle puzzle;
    struct Case {
        CellPos from, to;
        D d;
    };
    // Only cells in the same row or column have a direction, whatever their distance. The rest,
    // including a cell paired with itself, give 8.
    const Case cases[] = {
        {{3, 3}, {3, 3}, 8}, {{3, 3}, {3, 7}, 0}, {{3, 3}, {3, 0}, 4}, {{3, 3}, {6, 3}, 2},
        {{3, 3}, {0, 3}, 6}, {{3, 3}, {4, 4}, 8}, {{3, 3}, {2, 5}, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle.directionBetween(c.from, c.to), c.d) << c.to.column << "," << c.to.row;
}

TEST(SquareBoard, CornersAndCentresInTheWindow) {
    auto puzzle = buildBoard(squareSmall());
    puzzle->setOrigin(27, 78);
    // Window y grows downward, so row 0 lies 13 rows below the origin: 78 + 13 * 24 = 390. The
    // centre adds half a cell, 12.
    EXPECT_EQ(puzzle->cellCorner({0, 0}), (Point{27, 390}));
    EXPECT_EQ(puzzle->cellCentre({0, 0}), (Point{39, 402}));
    EXPECT_EQ(puzzle->cellCorner({13, 13}), (Point{339, 78}));
    EXPECT_EQ(puzzle->cellCentre({13, 13}), (Point{351, 90}));
}

TEST(SquareBoard, PercentageIsTruncatedShareOfTilesHome) {
    auto puzzle = buildBoard(squareLarge());
    int percent = -1;
    EXPECT_TRUE(puzzle->checkSolved(&percent));
    EXPECT_EQ(percent, 100);
    // 63 of 64 tiles home.
    puzzle->tileAt({5, 5})->setId(-7);
    // No cell expects -7, so the tile counts as misplaced without having moved. 6300 / 64 is 98.4,
    // cut to 98.
    EXPECT_FALSE(puzzle->checkSolved(&percent));
    EXPECT_EQ(percent, 98);
    // Two swapped tiles: 62 of 64 is 96.875.
    puzzle->tileAt({5, 5})->setId(puzzle->tileAt({5, 5})->homeIndex());
    // Keep the first tile, because the next call replaces it in its cell.
    Tile* a = puzzle->tileAt({0, 0});
    puzzle->placeTile(puzzle->tileAt({1, 0}), {0, 0});
    puzzle->placeTile(a, {1, 0});
    EXPECT_FALSE(puzzle->checkSolved(&percent));
    EXPECT_EQ(percent, 96);
}

TEST(SquareBoard, EmptyBoardIsSolvedAtOneHundredPercent) {
    Puzzle puzzle;
    // createBoard makes the grid but no tiles. A share of zero tiles cannot be computed by
    // division, so this case has a fixed result. Starting percent at -1 shows that it is written.
    ASSERT_TRUE(puzzle.createBoard({3, 3}));
    int percent = -1;
    EXPECT_TRUE(puzzle.checkSolved(&percent));
    EXPECT_EQ(percent, 100);
}

TEST(SavedLayout, ExportNeedsRoomForEveryCell) {
    auto puzzle = buildBoard(squareLarge());
    // The filler -5 shows that a refused export writes nothing, not even the 63 entries that would
    // fit.
    std::vector<int> out(64, -5);
    EXPECT_FALSE(puzzle->exportLayout(out.data(), 63));
    EXPECT_EQ(out, std::vector<int>(64, -5));
    EXPECT_FALSE(puzzle->exportLayout(nullptr, 64));
    EXPECT_TRUE(puzzle->exportLayout(out.data(), 64));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(out[size_t(i)], i);
}

// Builds the layout of a solved board: entry i holds the home index of the tile in cell i.
std::vector<int> homeLayout(int cells) {
    std::vector<int> layout(static_cast<size_t>(cells));
    for (int i = 0; i < cells; ++i)
        layout[size_t(i)] = i;
    return layout;
}

TEST(SavedLayout, RestoreAppliesPermutations) {
    auto puzzle = buildBoard(squareLarge());
    std::vector<int> layout = homeLayout(64);
    // Entries 0 and 63 are the corners (0, 0) and (7, 7). Entry 10 = 1 * 8 + 2 is cell (2, 1),
    // which therefore receives tile 20.
    std::swap(layout[0], layout[63]);
    std::swap(layout[10], layout[20]);
    EXPECT_TRUE(puzzle->restoreLayout(layout));
    EXPECT_EQ(puzzle->tileAt({0, 0})->homeIndex(), 63);
    EXPECT_EQ(puzzle->tileAt({7, 7})->homeIndex(), 0);
    EXPECT_EQ(puzzle->tileAt({2, 1})->homeIndex(), 20);
    // Entries past the last cell are never read, even ones that would corrupt the board.
    std::vector<int> longLayout = homeLayout(64);
    // Tile 5 already has its cell, so reading these entries would make it a duplicate. The restore
    // also has to undo the swaps made above for the board to end up solved.
    longLayout.insert(longLayout.end(), {5, 5, 5});
    EXPECT_TRUE(puzzle->restoreLayout(longLayout));
    EXPECT_TRUE(puzzle->checkSolved(nullptr));
}

TEST(SavedLayout, RestoreRefusesLayoutsThatAreNoPosition) {
    struct Case {
        const char* what;
        std::vector<int> layout;
    };
    std::vector<int> repeated = homeLayout(64);
    repeated[3] = 40; // tile 40 twice, tile 3 nowhere
    std::vector<int> allOne(64, 7);
    std::vector<int> oneLeftEmpty = homeLayout(64);
    oneLeftEmpty[5] = -1;
    std::vector<int> notAnIndex = homeLayout(64);
    // Tile indices run from 0 to 63, so 64 is the first one out of range.
    notAnIndex[6] = 64;
    std::vector<int> shortByOne = homeLayout(63);
    const Case cases[] = {
        {"repeated index", repeated},
        {"one index everywhere", allOne},
        {"a cell left as it was", oneLeftEmpty},
        {"a number that is no tile", notAnIndex},
        {"one entry short", shortByOne},
        {"a single -1", {-1}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        auto puzzle = buildBoard(squareLarge());
        std::vector<int> layout = homeLayout(64);
        // Starting from a swapped position makes a refusal with side effects visible: a reset to
        // home, or a bad layout applied only in part, would change the exported layout.
        std::swap(layout[0], layout[1]);
        ASSERT_TRUE(puzzle->restoreLayout(layout));
        EXPECT_FALSE(puzzle->restoreLayout(c.layout)) << c.what;
        std::vector<int> after(64);
        puzzle->exportLayout(after.data(), 64);
        EXPECT_EQ(after, layout) << c.what;
    }
}

} // namespace
