#include "BoardFixture.h"

#include "puzzle/TileShape.h"

#include <stdexcept>

std::string boardName(const BoardGeometry& geometry) {
    static const char* const kinds[] = {"Triangle", "Square", "Hexagon"};
    static const char* const sizes[] = {"Small", "Medium", "Large", "ExtraLarge"};
    return std::string(kinds[int(geometry.kind)]) + sizes[geometry.sizeIndex];
}

const BoardGeometry& boardGeometry(TileShapeKind kind, int sizeIndex) {
    for (const BoardGeometry& geometry : kBoards)
        if (geometry.kind == kind && geometry.sizeIndex == sizeIndex)
            return geometry;
    throw std::logic_error("no such board");
}

Canvas testPicture() {
    Canvas canvas(336, 336);
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 336; ++x)
            canvas.setPixel(
                x, y,
                rgb(40 + x * 215 / 336, 30 + y * 225 / 336, ((x / 7 + y / 7) % 2) ? 200 : 60));
    return canvas;
}

std::unique_ptr<Puzzle> makePuzzle(TileShapeKind kind, Prompter* prompter) {
    switch (kind) {
    case TileShapeKind::Hexagon:
        return std::make_unique<HexPuzzle>(prompter);
    case TileShapeKind::Triangle:
        return std::make_unique<TrianglePuzzle>(prompter);
    case TileShapeKind::Square:
        break;
    }
    return std::make_unique<Puzzle>(prompter);
}

std::unique_ptr<Puzzle> buildBoard(const BoardGeometry& geometry, const Surface* background) {
    auto puzzle = makePuzzle(geometry.kind);
    const Surface mask(TileShape::mask(geometry.kind, geometry.cell, geometry.cell));
    Picture overlay = TileShape::overlay(geometry.kind, geometry.cell, geometry.cell);
    const Surface picture = background ? Surface(*background) : Surface(testPicture());
    if (!puzzle->createTiles(geometry.n, mask, picture, overlay))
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
    if (found != (count > 0))
        throw std::logic_error("getLine result disagrees with its count");
    return {buffer.begin(), buffer.begin() + count};
}

void reverseLine(Puzzle& puzzle, const std::vector<CellPos>& line) {
    std::vector<Tile*> lifted;
    for (CellPos cell : line) {
        lifted.push_back(puzzle.tileAt(cell));
        puzzle.placeTile(nullptr, cell);
    }
    for (size_t i = 0; i < line.size(); ++i)
        puzzle.placeTile(lifted[i], line[line.size() - 1 - i]);
}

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
    return {windowPoint.x, geometry.height - 1 - windowPoint.y};
}
