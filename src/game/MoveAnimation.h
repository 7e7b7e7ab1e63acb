#pragma once
// A move in flight on screen. The rules have reversed the line already; the
// tile that now stands in each cell of the line travels to it from the
// mirrored cell, in equal steps, over the line's emptied cells. Holds no
// timer: the game screen ticks it.
#include "core/Geometry.h"
#include "play/Level.h"
#include "puzzle/BoardTypes.h"

#include <array>
#include <span>

class BoardPainter;
class Canvas;
class Puzzle;

class MoveAnimation {
  public:
    static constexpr int kLineCapacity = Level::kLineCapacity;

    // The line's cells in order, on the board as the move left it; the painter
    // places them in the window and hides their cells until stop().
    void start(const Puzzle& board, BoardPainter& painter, std::span<const CellPos> line,
               int steps);
    // One step further; false once the tiles have arrived (the caller stops it).
    bool step(int steps);
    void stop(BoardPainter& painter);
    bool isRunning() const { return running_; }

    // The travelling tiles at their places.
    void draw(Canvas& target, const BoardPainter& painter) const;

  private:
    int count_ = 0;
    std::array<int, kLineCapacity> tiles_{}; // home indexes
    std::array<PointF, kLineCapacity> places_{};
    std::array<PointF, kLineCapacity> steps_{};
    int stepsTaken_ = 0;
    bool running_ = false;
};
