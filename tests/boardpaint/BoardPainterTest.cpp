// The board on screen is drawn from the rules' board alone: every tile's art
// where the rules put it, the pattern painted under it, translucency and the
// tiles of a move in flight.
#include "game/BoardPainter.h"
#include "../puzzle/BoardFixture.h"
#include "art/TileShapeArt.h"
#include "puzzle/PatternTables.h"
#include "puzzle/TileShape.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <map>

namespace {

// A 336 x 336 picture in which nearby pixels differ: red grows to the right,
// green downward, blue is a checker of 7-pixel squares.
Canvas testPicture() {
    Canvas canvas(336, 336);
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 336; ++x)
            canvas.setPixel(
                x, y,
                rgb(40 + x * 215 / 336, 30 + y * 225 / 336, ((x / 7 + y / 7) % 2) ? 200 : 60));
    return canvas;
}

const Colour kMarker = rgb(255, 0, 255);

class PaintedBoard : public ::testing::TestWithParam<BoardGeometry> {
  protected:
    void SetUp() override {
        const BoardGeometry& g = GetParam();
        puzzle = buildBoard(g);
        painter.cut(*puzzle, mask, picture, overlay);
    }

    Canvas drawn() const {
        const BoardGeometry& g = GetParam();
        Canvas target(g.width, g.height);
        target.fill({0, 0, g.width, g.height}, kMarker);
        painter.draw(target, *puzzle);
        return target;
    }

    // What the tile standing in the cell shows at (x, y) of the board, if it covers it.
    std::optional<Colour> tilePixel(CellPos cell, int x, int y) const {
        const BoardGeometry& g = GetParam();
        const Tile* tile = puzzle->tileAt(cell);
        const Point corner = puzzle->cellCorner(cell);
        const int dx = x - corner.x;
        const int dy = y - corner.y;
        if (!tile || !TileShape::covers(g.kind, g.cell, g.cell, tile->isFlipped(), dx, dy))
            return std::nullopt;
        if (TileShape::onOutline(g.kind, g.cell, g.cell, tile->isFlipped(), dx, dy))
            return kBlack;
        return picture.dc().pixel(tile->source().left + dx, tile->source().top + dy);
    }

    // Pixels that differ from the tiles' art at the rules' places (marker where none).
    int wrongPixels(const Canvas& target) const {
        const BoardGeometry& g = GetParam();
        Canvas expected(g.width, g.height);
        expected.fill({0, 0, g.width, g.height}, kMarker);
        for (CellPos cell : tileCells(*puzzle)) {
            const Point corner = puzzle->cellCorner(cell);
            for (int y = corner.y; y < corner.y + g.cell && y < g.height; ++y)
                for (int x = corner.x; x < corner.x + g.cell && x < g.width; ++x)
                    if (auto p = tilePixel(cell, x, y))
                        expected.setPixel(x, y, *p);
        }
        int wrong = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                wrong += target.pixel(x, y) != expected.pixel(x, y);
        return wrong;
    }

    Surface mask{TileShapeArt::mask(GetParam().kind, GetParam().cell, GetParam().cell)};
    Picture overlay = TileShapeArt::overlay(GetParam().kind, GetParam().cell, GetParam().cell);
    Surface picture{testPicture()};
    std::unique_ptr<Puzzle> puzzle;
    BoardPainter painter;
};

TEST_P(PaintedBoard, HomeBoardShowsThePictureInsideTheOutlines) {
    const Canvas target = drawn();
    EXPECT_EQ(wrongPixels(target), 0);
    // Home, each tile shows the picture where it was cut from.
    for (CellPos cell : tileCells(*puzzle))
        EXPECT_EQ(puzzle->tileAt(cell)->homeCell(), cell);
    Canvas home(GetParam().width, GetParam().height);
    home.fill({0, 0, home.width(), home.height()}, kMarker);
    painter.drawHome(home, *puzzle);
    EXPECT_EQ(home.image(), target.image());

    if (const QByteArray dir = qgetenv("ZELVO_SHOT_DIR");
        !dir.isEmpty() && GetParam().sizeIndex == 1) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        target.image().save(QString::fromLocal8Bit(dir) + "/board-" +
                            QString::fromStdString(boardName(GetParam())) + ".png");
    }
}

// One arrangement: after the rules move tiles, the painter draws them where
// the rules' board says, with no copy of its own; the solved board still
// draws from each tile's home.
TEST_P(PaintedBoard, DrawsTilesWhereTheRulesPutThem) {
    const std::vector<CellPos> cells = tileCells(*puzzle);
    const auto axes = axesOf(GetParam().kind);
    reverseLine(*puzzle, lineOf(*puzzle, cells[cells.size() / 2], axes[0]));
    reverseLine(*puzzle, lineOf(*puzzle, cells[1], axes.back()));
    EXPECT_FALSE(puzzle->checkSolved(nullptr));
    EXPECT_EQ(wrongPixels(drawn()), 0);
}

TEST_P(PaintedBoard, HiddenCellsAndTilesInFlight) {
    const std::vector<CellPos> cells = tileCells(*puzzle);
    const CellPos cell = cells[cells.size() / 3];
    const CellPos hidden[] = {cell};
    painter.hideCells(hidden);
    Canvas target = drawn();
    const Point corner = puzzle->cellCorner(cell);
    const auto [w, h] = puzzle->cellSize();
    const Tile* tile = puzzle->tileAt(cell);
    // Its own middle pixel, covered by no other tile, shows nothing while it travels.
    const Point middle{corner.x + w / 2, corner.y + (tile->isFlipped() ? h / 4 : 3 * h / 4)};
    EXPECT_EQ(target.pixel(middle.x, middle.y), kMarker);
    // Drawn in flight at its cell's corner, it is back.
    painter.drawTile(target, tile->homeIndex(), {float(corner.x), float(corner.y)});
    EXPECT_EQ(target.pixel(middle.x, middle.y), *tilePixel(cell, middle.x, middle.y));
    painter.showAllCells();
    EXPECT_EQ(wrongPixels(drawn()), 0);
}

INSTANTIATE_TEST_SUITE_P(AllKindsAndSizes, PaintedBoard, ::testing::ValuesIn(kBoards),
                         BoardNamer());

TEST(PainterState, TranslucencyIsPerCellAndIgnoredOffTheGrid) {
    const BoardGeometry& g = boardGeometry(TileShapeKind::Square, 2);
    auto puzzle = buildBoard(g);
    BoardPainter painter;
    const Surface mask(TileShapeArt::mask(g.kind, g.cell, g.cell));
    Picture overlay = TileShapeArt::overlay(g.kind, g.cell, g.cell);
    painter.cut(*puzzle, mask, Surface(testPicture()), overlay);
    for (CellPos cell : allCells(*puzzle))
        ASSERT_EQ(painter.opacity(cell), 1.0f);
    painter.setAllOpacity(0.4f);
    painter.setOpacity(1.0f, {3, 2});
    for (CellPos off : {CellPos{-1, -1}, CellPos{8, 0}, CellPos{0, 8}}) {
        painter.setOpacity(0.5f, off);
        EXPECT_EQ(painter.opacity(off), 0.0f);
    }
    EXPECT_EQ(painter.opacity({3, 2}), 1.0f);
    EXPECT_EQ(painter.opacity({0, 0}), 0.4f);
    // A new cut starts opaque again.
    painter.cut(*puzzle, mask, Surface(testPicture()), overlay);
    EXPECT_EQ(painter.opacity({0, 0}), 1.0f);
    // The window's corner of a cell follows the painter's origin.
    painter.setOrigin({27, 78});
    EXPECT_EQ(painter.cellCorner(*puzzle, {0, 7}), (Point{27, 78}));
}

// Pattern levels: the colour pieces painted onto the background before the
// tiles are cut from it.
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

class PatternPainting : public ::testing::TestWithParam<BoardGeometry> {};

TEST_P(PatternPainting, EachCellIsPaintedInItsColour) {
    const BoardGeometry& g = GetParam();
    auto puzzle = buildBoard(g, true);
    Surface background{Canvas(336, 336)};
    BoardPainter::paintPattern(*puzzle, g.sizeIndex * 5, pieceList(g.kind, false),
                               pieceList(g.kind, true), background);
    const PatternTable table = PatternTables::find(g.kind, g.n);
    for (CellPos cell : tileCells(*puzzle)) {
        const int colour = table.cells[cell.row * g.columns + cell.column];
        // A point well inside the cell's shape.
        Point p = puzzle->cellCentre(cell);
        if (g.kind == TileShapeKind::Triangle)
            p.y = puzzle->cellCorner(cell).y +
                  (puzzle->isDownwardCell(cell) ? g.cell / 4 : 3 * g.cell / 4);
        EXPECT_EQ(colourIndex(background.dc().pixel(p.x, p.y)), colour)
            << cell.column << "," << cell.row;
    }
    // The key colour is never painted, and nothing is painted outside the pieces.
    int keyed = 0;
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 336; ++x)
            keyed += colourIndex(background.dc().pixel(x, y)) == -2;
    EXPECT_EQ(keyed, 0);
}

INSTANTIATE_TEST_SUITE_P(AllKindsAndSizes, PatternPainting, ::testing::ValuesIn(kBoards),
                         BoardNamer());

TEST(PatternPaintingEdges, NoTableOrMissingPiecesPaintNothing) {
    const std::vector<Surface> none;
    const std::vector<Surface> onlyRed = {Surface(Canvas(72, 72))};
    struct Case {
        std::unique_ptr<Puzzle> board;
        int firstPiece;
        const std::vector<Surface>& pieces;
    };
    Case cases[] = {
        {buildBoard(boardGeometry(TileShapeKind::Square, 0)), 0,
         none}, // a picture board has no table
        {buildBoard(boardGeometry(TileShapeKind::Hexagon, 3), true), 15, none},
        {buildBoard(boardGeometry(TileShapeKind::Hexagon, 3), true), 0, onlyRed},
        {buildBoard(boardGeometry(TileShapeKind::Triangle, 3), true), -5, none},
    };
    for (Case& c : cases) {
        Surface background{Canvas(336, 336)};
        background.dc().fill({0, 0, 336, 336}, kBlack);
        BoardPainter::paintPattern(*c.board, c.firstPiece, c.pieces, none, background);
        int painted = 0;
        for (int y = 0; y < 336; y += 3)
            for (int x = 0; x < 336; x += 3)
                painted += background.dc().pixel(x, y) != kBlack;
        EXPECT_EQ(painted, 0);
    }
}

} // namespace
