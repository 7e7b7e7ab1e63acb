/*
 * Slides the tiles of a reversed line to their new cells. start() works out each tile's place and
 * its share of the way and hides the line's cells, step() moves the tiles on, draw() paints them,
 * and stop() shows the cells again.
 */
#include "game/MoveAnimation.h"

#include "game/BoardPainter.h"
#include "puzzle/Puzzle.h"

#include <algorithm>

void MoveAnimation::start(const Puzzle& board, BoardPainter& painter, std::span<const CellPos> line,
                          int steps) {
    count_ = int(std::min(line.size(), tiles_.size()));
    const int n = count_;
    for (int j = 0; j < n; ++j) {
        const size_t from = size_t(j);
        // The tile now in a cell came from the mirrored one: in a line of 5, j = 1 travels from
        // line[1] to line[3], where it already stands on the board.
        const size_t to = size_t(n - 1 - j);
        const Tile* tile = board.tileAt(line[to]);
        tiles_[from] = tile ? tile->homeIndex() : -1;
        const Point start = painter.cellCorner(board, line[from]);
        const Point end = painter.cellCorner(board, line[to]);
        places_[from] = {float(start.x), float(start.y)};
        // The division needs a step count other than 0, and step() must be given the same count
        // for the tiles to end on their cells.
        steps_[from] = {(float(end.x) - float(start.x)) / float(steps),
                        (float(end.y) - float(start.y)) / float(steps)};
    }
    painter.hideCells(line.first(size_t(n)));
    stepsTaken_ = 0;
    running_ = true;
}

bool MoveAnimation::step(int steps) {
    if (!running_)
        return false;
    for (int j = 0; j < count_; ++j) {
        places_[size_t(j)].x += steps_[size_t(j)].x;
        places_[size_t(j)].y += steps_[size_t(j)].y;
    }
    // With 4 steps, the fourth call gives false; running_ stays set, so the tiles are still drawn
    // where they landed until stop().
    return ++stepsTaken_ < steps;
}

void MoveAnimation::stop(BoardPainter& painter) {
    running_ = false;
    count_ = 0;
    stepsTaken_ = 0;
    painter.showAllCells();
}

void MoveAnimation::draw(Canvas& target, const BoardPainter& painter) const {
    if (!running_)
        return;
    for (int j = 0; j < count_; ++j)
        painter.drawTile(target, tiles_[size_t(j)], places_[size_t(j)]);
}
