// The keyboard cursor's steps on the three tessellations, with no window.
#include "play/BoardCursor.h"
#include "play/Level.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

// Builds a level that is never scrambled, since these tests need only the shape of its board.
std::unique_ptr<Level> boardOf(int shape, int size) {
    return Level::create({"--", "Custom Level", shape, size, 3, 0});
}

// One expected step. Rows count upwards, so Up on a square adds one to the row. Where to equals
// from, the edge blocks the arrow. On hexagons Up skips a row, (1, 2) to (1, 4), because the row
// between is shifted sideways; Right goes from (1, 2) to (1, 3), then from (1, 3) to (2, 2).
struct StepCase {
    int shape; // 0 triangle, 1 square, 2 hexagon; Extra Large boards
    CellPos from;
    Direction arrow;
    CellPos to;
};

using namespace Directions;
// Square 6 x 6; hexagon 3 columns x 7 rows; triangle 7 columns x 4 rows.
const StepCase kSteps[] = {
    {1, {2, 2}, Up, {2, 3}},    {1, {2, 2}, Right, {3, 2}}, {1, {2, 2}, Down, {2, 1}},
    {1, {2, 2}, Left, {1, 2}},  {1, {5, 3}, Right, {5, 3}}, {1, {3, 0}, Down, {3, 0}},
    {2, {1, 2}, Up, {1, 4}},    {2, {1, 2}, Down, {1, 0}},  {2, {1, 2}, Right, {1, 3}},
    {2, {1, 3}, Right, {2, 2}}, {2, {1, 3}, Left, {1, 2}},  {2, {1, 2}, Left, {0, 3}},
    {2, {1, 6}, Right, {1, 5}}, {2, {0, 5}, Up, {0, 6}},    {2, {1, 6}, Up, {1, 6}},
    {2, {2, 3}, Right, {2, 3}}, {2, {0, 2}, Left, {0, 2}},  {2, {1, 1}, Down, {1, 0}},
    {0, {3, 0}, Up, {3, 1}},    {0, {3, 1}, Up, {3, 2}},    {0, {0, 0}, Up, {1, 1}},
    {0, {6, 0}, Up, {5, 1}},    {0, {3, 3}, Up, {3, 3}},    {0, {3, 3}, Down, {3, 2}},
    {0, {4, 2}, Down, {4, 1}},  {0, {6, 0}, Right, {6, 0}}, {0, {1, 1}, Left, {1, 1}},
    {0, {2, 1}, Right, {3, 1}},
};

// Some steps bend to stay on the board: on the triangle, Up from the corner (0, 0) goes to (1, 1),
// and on hexagons Right from the top row's (1, 6) goes down to (1, 5).
TEST(BoardCursor, StepsByShape) {
    for (const StepCase& c : kSteps) {
        const auto level = boardOf(c.shape, 3);
        const CellPos to = BoardCursor::step(level->board(), c.from, c.arrow);
        EXPECT_EQ(to, c.to) << "shape " << c.shape << " from " << c.from.column << "," << c.from.row
                            << " arrow " << c.arrow << " gave " << to.column << "," << to.row;
    }
}

TEST(BoardCursor, StartsOnTheMiddleTile) {
    // The temporary level lives until the end of the full expression, so its board can be used
    // here without a variable.
    EXPECT_EQ(BoardCursor::middleOf(boardOf(1, 3)->board()), (CellPos{3, 3}));
    EXPECT_EQ(BoardCursor::middleOf(boardOf(2, 3)->board()), (CellPos{1, 3}));
    EXPECT_EQ(BoardCursor::middleOf(boardOf(0, 3)->board()), (CellPos{3, 1}));
    EXPECT_EQ(BoardCursor::middleOf(boardOf(0, 0)->board()), (CellPos{11, 4}));
}

TEST(BoardCursor, NoArrowAndNoCellStayPut) {
    const auto level = boardOf(1, 3);
    // UpRight is a direction but not one of the four arrows, so the cell comes back unchanged.
    // Cells off the board are returned as they are too, not pulled onto it.
    EXPECT_EQ(BoardCursor::step(level->board(), {2, 2}, UpRight), (CellPos{2, 2}));
    EXPECT_EQ(BoardCursor::step(level->board(), {-1, -1}, Up), (CellPos{-1, -1}));
    EXPECT_EQ(BoardCursor::step(level->board(), {9, 9}, Left), (CellPos{9, 9}));
}

// On every board the arrows never leave it, and from the middle they reach every tile.
TEST(BoardCursor, ArrowsReachEveryTileOfEveryBoard) {
    for (int shape = 0; shape < 3; ++shape)
        for (int size = 0; size < 4; ++size) {
            const auto level = boardOf(shape, size);
            const Puzzle& board = level->board();
            std::set<std::pair<int, int>> seen;
            std::vector<CellPos> todo{BoardCursor::middleOf(board)};
            while (!todo.empty()) {
                const CellPos cell = todo.back();
                todo.pop_back();
                // A blocked arrow returns the cell it started from, and neighbours lead back to
                // each other. Dropping cells already seen is what ends the loop.
                if (!seen.insert({cell.column, cell.row}).second)
                    continue;
                for (Direction arrow : {Up, Right, Down, Left}) {
                    const CellPos next = BoardCursor::step(board, cell, arrow);
                    ASSERT_TRUE(board.isBoardCell(next)) << shape << " " << size;
                    todo.push_back(next);
                }
            }
            // Tiles are counted one by one because rows x columns would include the grid cells
            // outside the triangle.
            int cells = 0;
            for (int r = 0; r < board.rows(); ++r)
                for (int c = 0; c < board.columns(); ++c)
                    cells += board.isBoardCell({c, r}) ? 1 : 0;
            EXPECT_EQ(int(seen.size()), cells) << "shape " << shape << " size " << size;
        }
}

TEST(BoardCursor, MoveReportsWhetherItMoved) {
    const auto level = boardOf(1, 3);
    BoardCursor cursor;
    EXPECT_FALSE(cursor.isPlaced());
    cursor.placeOn(level->board());
    // Placing puts the cursor on the middle, (3, 3). Two steps right reach column 5, the last of
    // six, so the third reports false and leaves the cell alone.
    EXPECT_TRUE(cursor.move(level->board(), Right));
    EXPECT_TRUE(cursor.move(level->board(), Right));
    EXPECT_FALSE(cursor.move(level->board(), Right));
    EXPECT_EQ(cursor.cell(), (CellPos{5, 3}));
}

} // namespace
