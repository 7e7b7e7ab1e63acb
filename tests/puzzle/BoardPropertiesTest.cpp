// Properties that hold on every kind and size of board.
#include "BoardFixture.h"
#include "puzzle/TileShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

// Every test gets a freshly cut, solved picture board of its own, so moves made in one test cannot
// reach another. The bodies run once for each entry of kBoards.
class EveryBoard : public ::testing::TestWithParam<BoardGeometry> {
  protected:
    void SetUp() override { puzzle = buildBoard(GetParam()); }

    bool isTriangle() const { return GetParam().kind == TileShapeKind::Triangle; }
    // Neighbours in a row or column point opposite ways, so the parity of column plus row tells
    // the orientation; cell (0, 0) points up.
    static bool pointsUp(CellPos c) { return (c.column + c.row) % 2 == 0; }

    std::vector<int> layout() const {
        // The layout has one entry per grid cell, empty ones included, so it is sized by the grid
        // and not by the tile count: the small triangle board has 23 x 12 = 276 entries for 144
        // tiles.
        std::vector<int> out(size_t(puzzle->columns() * puzzle->rows()));
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(puzzle->exportLayout(out.data(), int(out.size())));
        return out;
    }

    // A random line through a random tile, as the scramble picks them.
    std::vector<CellPos> randomLine(std::mt19937& random) {
        // Tile and axis are taken from the raw generator by remainder. The standard fixes the
        // output of mt19937 but not that of its distributions, so a seed gives the same game on
        // every platform.
        const std::vector<CellPos> cells = tileCells(*puzzle);
        const std::vector<Direction> axes = axesOf(GetParam().kind);
        const CellPos from = cells[random() % cells.size()];
        return lineOf(*puzzle, from, axes[random() % axes.size()]);
    }

    std::unique_ptr<Puzzle> puzzle;
};

TEST_P(EveryBoard, CentreOfEveryTileMapsBackToItsCell) {
    const BoardGeometry& geometry = GetParam();
    for (CellPos cell : tileCells(*puzzle)) {
        Point p = puzzle->cellCentre(cell);
        if (isTriangle()) {
            // Halfway between the box's middle and the triangle's base.
            const Point corner = puzzle->cellCorner(cell);
            // The point lies in the wide half of the triangle: for a cell of 28 pixels it is 21
            // below the box's top when the tile points up, and 7 when it points down.
            p.y = corner.y + (pointsUp(cell) ? 3 * geometry.cell / 4 : geometry.cell / 4);
        }
        EXPECT_EQ(puzzle->cellAtPoint(toBoardPoint(geometry, p)), cell)
            << cell.column << "," << cell.row;
    }
}

TEST_P(EveryBoard, LinesAreConsistentWithDirectionsAndPartitionTheBoard) {
    for (CellPos from : tileCells(*puzzle)) {
        for (Direction axis : axesOf(GetParam().kind)) {
            const std::vector<CellPos> line = lineOf(*puzzle, from, axis);
            ASSERT_NE(std::find(line.begin(), line.end(), from), line.end());
            // The opposite direction must give the same cells in the same order, not the reverse,
            // so a line does not depend on which way it was asked for.
            EXPECT_EQ(lineOf(*puzzle, from, (axis + 4) % 8), line);
            for (CellPos other : line) {
                // Every cell of a line has that same line along the axis.
                EXPECT_EQ(lineOf(*puzzle, other, axis), line);
                if (other == from)
                    continue;
                // Dragging to a cell of the line picks a line through both cells.
                const Direction d = puzzle->directionBetween(from, other);
                ASSERT_NE(d, Directions::None);
                // The chosen line need only hold the other cell, not equal the line above, since
                // directionBetween may settle on a different axis that joins the two.
                const std::vector<CellPos> chosen = lineOf(*puzzle, from, d);
                EXPECT_NE(std::find(chosen.begin(), chosen.end(), other), chosen.end());
            }
            // A triangle line starts and ends on an upward cell and alternates between. Its odd
            // length is what makes the move possible: reversal sends index i to size - 1 - i,
            // which is even exactly when i is. In a line of 5, cell 1 trades with cell 3, both
            // pointing down.
            if (isTriangle()) {
                EXPECT_EQ(line.size() % 2, 1u);
                for (size_t i = 0; i < line.size(); ++i)
                    EXPECT_EQ(pointsUp(line[i]), i % 2 == 0);
            }
        }
    }
}

TEST_P(EveryBoard, NeighbourFlagsLeadToCellsOfTheLine) {
    for (CellPos from : tileCells(*puzzle)) {
        const NeighbourFlags flags = puzzle->getNeighbours(from);
        for (Direction d = 0; d < 8; ++d) {
            const std::vector<CellPos> line = lineOf(*puzzle, from, d);
            // Only a set flag is tested. A clear one proves nothing, because the line along d also
            // runs the other way: a tile at the right edge has no neighbour there but still has a
            // long row.
            if (flags[size_t(d)]) {
                // A flag means the line along d has more than this cell.
                EXPECT_GT(line.size(), 1u) << d;
            }
        }
    }
}

TEST_P(EveryBoard, ReversalsKeepOrientationAndUndoThemselves) {
    const std::vector<int> home = layout();
    for (CellPos from : tileCells(*puzzle)) {
        for (Direction axis : axesOf(GetParam().kind)) {
            const std::vector<CellPos> line = lineOf(*puzzle, from, axis);
            std::vector<const Tile*> before;
            for (CellPos cell : line)
                before.push_back(puzzle->tileAt(cell));
            reverseLine(*puzzle, line);
            for (size_t i = 0; i < line.size(); ++i)
                ASSERT_EQ(puzzle->tileAt(line[i]), before[line.size() - 1 - i]);
            // All tiles are checked, not just those of the line, so a move that disturbed others
            // would show too.
            if (isTriangle())
                for (CellPos cell : tileCells(*puzzle)) {
                    const int h = puzzle->tileAt(cell)->homeIndex();
                    // Finds where the tile lay on the solved board. The layout runs row by row, so
                    // on a grid 23 wide position 25 is column 2 of row 1.
                    const auto at = std::find(home.begin(), home.end(), h) - home.begin();
                    const CellPos homeCell{int(at) % puzzle->columns(),
                                           int(at) / puzzle->columns()};
                    ASSERT_EQ(pointsUp(homeCell), pointsUp(cell));
                }
            reverseLine(*puzzle, line);
            ASSERT_EQ(layout(), home);
        }
    }
}

// Seeding with the board's n repeats the same 150 moves on every run. The restored board is
// exported again and compared, because a true result from restoreLayout alone would not show that
// the tiles landed where they were saved.
TEST_P(EveryBoard, SavedLayoutOfAnyReachableArrangementRestoresOnAFreshBoard) {
    std::mt19937 random(GetParam().n);
    for (int move = 0; move < 150; ++move)
        reverseLine(*puzzle, randomLine(random));
    const std::vector<int> saved = layout();
    auto fresh = buildBoard(GetParam());
    EXPECT_TRUE(fresh->restoreLayout(saved));
    std::vector<int> restored(saved.size());
    ASSERT_TRUE(fresh->exportLayout(restored.data(), int(restored.size())));
    EXPECT_EQ(restored, saved);
}

TEST_P(EveryBoard, SolvedTestAndPercentageFollowTheTilesHome) {
    std::mt19937 random(GetParam().n + 100);
    std::vector<std::vector<CellPos>> moves;
    for (int move = 0; move < 40; ++move) {
        moves.push_back(randomLine(random));
        reverseLine(*puzzle, moves.back());
        int home = 0;
        const std::vector<CellPos> cells = tileCells(*puzzle);
        // A tile counts as home when its id is the one expected at the cell, whichever tile it is;
        // tiles with equal ids may stand in for each other.
        for (CellPos cell : cells)
            home += puzzle->tileAt(cell)->id() == puzzle->expectedId(cell);
        int percent = -1;
        EXPECT_EQ(puzzle->checkSolved(&percent), home == int(cells.size()));
        // The division rounds down, so 100 is reached only when every tile is home: 143 of 144
        // gives 99.
        EXPECT_EQ(percent, 100 * home / int(cells.size()));
    }
    // A reversal is its own inverse, but lines that cross do not commute, so the moves are taken
    // back last first.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it)
        reverseLine(*puzzle, *it);
    int percent = -1;
    EXPECT_TRUE(puzzle->checkSolved(&percent));
    EXPECT_EQ(percent, 100);
}

// Which tile covers each pixel of the board, from the tiles' shapes placed
// at their cell corners: -1 none, -2 more than one.
class CoverageMap {
  public:
    // Walks each tile's whole box but marks only the pixels its shape covers, since the boxes of
    // neighbouring triangles overlap even where the tiles do not. Labels are home indices, 0 or
    // more, and cannot be confused with the two negative marks.
    CoverageMap(const Puzzle& puzzle, int width, int height)
        : width_(width), height_(height), labels_(size_t(width * height), -1) {
        for (CellPos cell : tileCells(puzzle)) {
            const Tile* tile = puzzle.tileAt(cell);
            const Point corner = puzzle.cellCorner(cell);
            const auto [w, h] = puzzle.cellSize();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (TileShape::covers(puzzle.shapeKind(), w, h, tile->isFlipped(), x, y))
                        mark(corner.x + x, corner.y + y, tile->homeIndex());
        }
    }

    // Points beyond the map read as uncovered, which lets contacts() look one pixel past the right
    // and bottom edges.
    int at(int x, int y) const { return inside(x, y) ? labels_[size_t(y * width_ + x)] : -1; }
    int outsideMarks() const { return outsideMarks_; }
    int overlaps() const { return int(std::count(labels_.begin(), labels_.end(), -2)); }

    // Uncovered pixels that cannot be reached from beyond the board's box
    // through uncovered pixels: holes between tiles.
    int enclosedHoles() const {
        std::vector<char> reached(labels_.size(), 0);
        std::vector<Point> stack;
        for (int x = 0; x < width_; ++x)
            for (int y : {0, height_ - 1})
                stack.push_back({x, y});
        for (int y = 0; y < height_; ++y)
            for (int x : {0, width_ - 1})
                stack.push_back({x, y});
        while (!stack.empty()) {
            const Point p = stack.back();
            stack.pop_back();
            // Neighbours are pushed unchecked and sorted out here. The test of inside comes first
            // because it guards the index into reached.
            if (!inside(p.x, p.y) || at(p.x, p.y) != -1 || reached[size_t(p.y * width_ + p.x)])
                continue;
            reached[size_t(p.y * width_ + p.x)] = 1;
            stack.insert(stack.end(),
                         {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
        }
        int holes = 0;
        for (size_t i = 0; i < labels_.size(); ++i)
            holes += labels_[i] == -1 && !reached[i];
        return holes;
    }

    // For every pair of tiles, how many pixel pairs side by side they share.
    std::map<std::pair<int, int>, int> contacts() const {
        std::map<std::pair<int, int>, int> shared;
        // Looking only right and down meets each pixel pair once. The smaller label goes first in
        // the key, so contacts found from either tile add up in one entry.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                for (Point q : {Point{x + 1, y}, Point{x, y + 1}}) {
                    const int a = at(x, y);
                    const int b = at(q.x, q.y);
                    if (a >= 0 && b >= 0 && a != b)
                        ++shared[{std::min(a, b), std::max(a, b)}];
                }
        return shared;
    }

  private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void mark(int x, int y, int label) {
        if (!inside(x, y)) {
            ++outsideMarks_;
            return;
        }
        int& slot = labels_[size_t(y * width_ + x)];
        // The first tile claims the pixel and any later one turns it to -2, where it stays, so
        // three tiles on a pixel still count as one overlap.
        slot = slot == -1 ? label : -2;
    }

    int width_;
    int height_;
    std::vector<int> labels_;
    int outsideMarks_ = 0;
};

// The distinct cells a tile shares a side with, from its neighbour flags.
int sidesShared(const Puzzle& puzzle, TileShapeKind kind, CellPos cell) {
    const NeighbourFlags f = puzzle.getNeighbours(cell);
    switch (kind) {
    case TileShapeKind::Square:
        return f[0] + f[2] + f[4] + f[6];
    case TileShapeKind::Hexagon:
        return f[0] + f[1] + f[3] + f[4] + f[5] + f[7];
    case TileShapeKind::Triangle: {
        const bool up = (cell.column + cell.row) % 2 == 0;
        // The third side of a row-0 upward cell is the board's edge.
        return f[2] + f[6] + (up ? f[3] : f[1]);
    }
    }
    return 0;
}

TEST_P(EveryBoard, TilesMeetEdgeToEdgeWithoutGapOrOverlap) {
    const BoardGeometry& geometry = GetParam();
    const CoverageMap map(*puzzle, geometry.width, geometry.height);
    EXPECT_EQ(map.outsideMarks(), 0);
    EXPECT_EQ(map.overlaps(), 0);
    EXPECT_EQ(map.enclosedHoles(), 0);

    // Neighbouring tiles touch along a whole side, not at a point.
    const auto contacts = map.contacts();
    // Tiles that meet at a corner also share a few pixel pairs, so a contact counts as a side only
    // from this length on: 7 pairs for a cell of 24 pixels, 27 for one of 84.
    const int side = geometry.cell / 3 - 1;
    std::vector<int> touching(size_t(puzzle->tileCount()), 0);
    for (const auto& [pair, count] : contacts)
        if (count >= side) {
            ++touching[size_t(pair.first)];
            ++touching[size_t(pair.second)];
        }
    // The pixels and the neighbour flags are two independent accounts of the same board and must
    // agree for each tile. The counts are looked up by home index, the label the map was drawn
    // with.
    for (CellPos cell : tileCells(*puzzle))
        EXPECT_EQ(touching[size_t(puzzle->tileAt(cell)->homeIndex())],
                  sidesShared(*puzzle, geometry.kind, cell))
            << cell.column << "," << cell.row;
}

// BoardNamer puts the board in each test's name, such as "HexagonLarge", so a failure tells its
// board and one board can be run alone by filter.
INSTANTIATE_TEST_SUITE_P(AllKindsAndSizes, EveryBoard, ::testing::ValuesIn(kBoards), BoardNamer());

} // namespace
