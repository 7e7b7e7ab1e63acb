/*
 * Builds the boards the puzzle tests run on and offers the few operations they share. A test picks
 * a BoardGeometry from kBoards, buildBoard turns it into a puzzle with its cells cut, and
 * allCells, tileCells and lineOf then read that puzzle while reverseLine changes it. Nothing is
 * kept between calls, so each test owns the board it was given. Set-up that goes wrong throws
 * std::logic_error instead of handing back an unusable board.
 */
#include "BoardFixture.h"

#include <stdexcept>

// The kind's enum value indexes the first array, so its order must stay that of TileShapeKind. The
// words are joined without spaces because gtest accepts only letters, digits and underscores in
// parameter names.
std::string boardName(const BoardGeometry& geometry) {
    static const char* const kinds[] = {"Triangle", "Square", "Hexagon"};
    static const char* const sizes[] = {"Small", "Medium", "Large", "ExtraLarge"};
    return std::string(kinds[int(geometry.kind)]) + sizes[geometry.sizeIndex];
}

// The reference points into kBoards, which lives as long as the program, so callers may keep it.
const BoardGeometry& boardGeometry(TileShapeKind kind, int sizeIndex) {
    for (const BoardGeometry& geometry : kBoards)
        if (geometry.kind == kind && geometry.sizeIndex == sizeIndex)
            return geometry;
    throw std::logic_error("no such board");
}

std::unique_ptr<Puzzle> makePuzzle(TileShapeKind kind, Notifier* notifier) {
    switch (kind) {
    case TileShapeKind::Hexagon:
        return std::make_unique<HexPuzzle>(notifier);
    case TileShapeKind::Triangle:
        return std::make_unique<TrianglePuzzle>(notifier);
    case TileShapeKind::Square:
        // The square board is the base class itself, made after the switch.
        break;
    }
    return std::make_unique<Puzzle>(notifier);
}

std::unique_ptr<Puzzle> buildBoard(const BoardGeometry& geometry, bool patterned) {
    auto puzzle = makePuzzle(geometry.kind);
    if (patterned && !puzzle->selectPattern(geometry.n))
        throw std::logic_error("no pattern");
    if (!puzzle->createCells(geometry.n, geometry.cell, geometry.cell))
        throw std::logic_error("set-up failed");
    return puzzle;
}

std::vector<CellPos> allCells(const Puzzle& puzzle) {
    std::vector<CellPos> cells;
    for (int r = 0; r < puzzle.rows(); ++r)
        for (int c = 0; c < puzzle.columns(); ++c)
            cells.push_back({c, r});
    return cells;
}

std::vector<CellPos> tileCells(const Puzzle& puzzle) {
    std::vector<CellPos> cells;
    for (CellPos cell : allCells(puzzle))
        if (puzzle.tileAt(cell))
            cells.push_back(cell);
    return cells;
}

std::vector<CellPos> lineOf(const Puzzle& puzzle, CellPos from, Direction d) {
    std::array<CellPos, 64> buffer{};
    int count = -1;
    const bool found = puzzle.getLine(from, d, buffer, count);
    // getLine answers twice, by its result and by its count; true must go with a count above 0,
    // and a disagreement stops the test here.
    if (found != (count > 0))
        throw std::logic_error("getLine result disagrees with its count");
    return {buffer.begin(), buffer.begin() + count};
}

void reverseLine(Puzzle& puzzle, const std::vector<CellPos>& line) {
    std::vector<Tile*> lifted;
    // Every tile is lifted before one is set down, since a tile placed earlier would take a cell
    // whose own tile is still needed. In a line of 5, tile 0 then goes to cell 4, tile 1 to cell
    // 3, and tile 2 returns to its place.
    for (CellPos cell : line) {
        lifted.push_back(puzzle.tileAt(cell));
        puzzle.placeTile(nullptr, cell);
    }
    for (size_t i = 0; i < line.size(); ++i)
        puzzle.placeTile(lifted[i], line[line.size() - 1 - i]);
}

// The opposite code, 4 further modulo 8, names the same line, so one code stands for both ways.
std::vector<Direction> axesOf(TileShapeKind kind) {
    switch (kind) {
    case TileShapeKind::Square:
        return {Directions::Up, Directions::Right};
    case TileShapeKind::Hexagon:
        return {Directions::Up, Directions::UpRight, Directions::DownRight};
    case TileShapeKind::Triangle:
        return {Directions::Right, Directions::UpRight, Directions::DownRight};
    }
    return {};
}

BoardPoint toBoardPoint(const BoardGeometry& geometry, Point windowPoint) {
    // Window y grows downwards and board y upwards. With a height of 336, window rows 0 and 335
    // become 335 and 0; the 1 taken off keeps the result on the board.
    return {windowPoint.x, geometry.height - 1 - windowPoint.y};
}
