// Feeds arbitrary bytes through the LOAD GAME path: the text is parsed into a
// layout as the menu does it, then restored onto a freshly set up board of a
// level picked by the first byte. The board must always keep every tile in
// exactly one cell, and a layout is either applied exactly or not at all.
#include "play/LevelTable.h"
#include "platform/Picture.h"
#include "puzzle/HexPuzzle.h"
#include "puzzle/Puzzle.h"
#include "puzzle/TileShape.h"
#include "puzzle/TrianglePuzzle.h"
#include "store/GameSetup.h"
#include "store/SavedGameText.h"
#include "store/Settings.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBoardSize = 336;
constexpr int kShapes = 3;
constexpr int kSizes = 4;

// Edge of a tile's box by shape (triangle, square, hexagon) and tile size.
constexpr int kTilePixels[kShapes][kSizes] = {
    {28, 42, 48, 84},
    {24, 28, 42, 56},
    {24, 48, 54, 72},
};

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "board invariant broken: %s\n", what);
        std::abort();
    }
}

std::unique_ptr<Puzzle> makePuzzleOfShape(int shape) {
    switch (shape) {
    case 0:
        return std::make_unique<TrianglePuzzle>();
    case 2:
        return std::make_unique<HexPuzzle>();
    default:
        return std::make_unique<Puzzle>();
    }
}

// A board as a level sets it up, home layout and all.
struct Board {
    std::unique_ptr<Puzzle> puzzle;
    std::vector<int> home;
};

Board setUpBoard(int shape, int size) {
    const int edge = kTilePixels[shape][size];
    const auto kind = static_cast<TileShapeKind>(shape);
    const Surface mask(TileShape::mask(kind, edge, edge));
    Surface background(kBoardSize, kBoardSize);
    background.dc().fill({0, 0, kBoardSize, kBoardSize}, 0x00808080u);
    Picture overlay = TileShape::overlay(kind, edge, edge);
    Board board{makePuzzleOfShape(shape), {}};
    require(board.puzzle->createTiles(gridParameter(shape, size), mask, background, overlay),
            "level could not be set up");
    Puzzle& p = *board.puzzle;
    board.home.resize(size_t(p.columns()) * size_t(p.rows()));
    require(p.exportLayout(board.home.data(), int(board.home.size())), "export failed");
    return board;
}

Board& boardOfLevel(int level) {
    static std::array<Board, kShapes * kSizes> boards;
    Board& board = boards[size_t(level)];
    if (!board.puzzle)
        board = setUpBoard(level % kShapes, level / kShapes);
    return board;
}

std::vector<int> currentLayout(const Puzzle& p) {
    std::vector<int> layout(size_t(p.columns()) * size_t(p.rows()));
    require(p.exportLayout(layout.data(), int(layout.size())), "export failed");
    return layout;
}

void checkEveryTileInExactlyOneCell(const Puzzle& p) {
    std::vector<int> seen(size_t(p.tileCount()), 0);
    for (int r = 0; r < p.rows(); ++r) {
        for (int c = 0; c < p.columns(); ++c) {
            const Tile* t = p.tileAt({c, r});
            if (!t)
                continue;
            require(t->homeIndex() >= 0 && t->homeIndex() < p.tileCount(), "stray tile");
            require(p.tile(t->homeIndex()) == t, "tile not owned by the board");
            ++seen[size_t(t->homeIndex())];
        }
    }
    for (int count : seen)
        require(count == 1, "a tile is missing or stands twice");
}

void checkRestore(Puzzle& p, const std::vector<int>& before, const std::vector<int>& layout) {
    const bool applied = p.restoreLayout(layout);
    checkEveryTileInExactlyOneCell(p);
    const std::vector<int> after = currentLayout(p);
    if (!applied) {
        require(after == before, "a refused layout changed the board");
        return;
    }
    for (size_t i = 0; i < after.size() && i < layout.size(); ++i) {
        if (layout[i] >= 0 && layout[i] < p.tileCount())
            require(after[i] == layout[i], "an applied layout was not followed");
    }
}

// The menu's LOAD GAME: count, allocate and fill through the game's own set-up.
std::vector<int> parseAsLoadGame(const std::string& text) {
    Settings settings(nullptr, "/nonexistent/zelvo-fuzz.conf");
    settings.setSavedGame(text.c_str());
    GameSetup& setup = GameSetup::instance();
    setup.startGame(settings, true);
    if (!settings.hasSavedGame()) {
        require(!setup.resume() && !setup.resumeLayout(), "no saved game but a layout");
        return {};
    }
    require(setup.resumeLayout().has_value(), "saved game without a layout");
    std::vector<int> layout = *setup.resumeLayout();

    int count = -1;
    require(SavedGameText::splitIntegers(text.c_str(), ";", nullptr, 0, count), "count failed");
    require(size_t(count) == layout.size(), "count and fill disagree");
    return layout;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int level = data[0] % (kShapes * kSizes);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<int> layout = parseAsLoadGame(text);

    Board& board = boardOfLevel(level);
    Puzzle& p = *board.puzzle;
    checkRestore(p, board.home, layout);
    // The game screen hands over exactly one entry per cell, padded with -1.
    std::vector<int> padded(board.home.size(), -1);
    for (size_t i = 0; i < padded.size() && i < layout.size(); ++i)
        padded[i] = layout[i];
    checkRestore(p, currentLayout(p), padded);

    require(p.restoreLayout(board.home), "the home layout was refused");
    require(currentLayout(p) == board.home, "the board did not go home");
    return 0;
}
