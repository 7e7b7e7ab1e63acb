#pragma once
// One piece of the puzzle as the rules know it: which piece it is (its home
// index), the colour or picture id the solved test compares, its box and the
// part of the background it was cut from, and whether it stands upside down.
// Its pixels belong to the screen, which keys them by the home index.
#include "core/Geometry.h"
#include "puzzle/BoardTypes.h"

class Tile {
  public:
    Tile(const Rect& source, bool flipped) : source_(source), flipped_(flipped) {}

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    int homeIndex() const { return homeIndex_; }
    bool isFlipped() const { return flipped_; }
    void setHomeIndex(int index) { homeIndex_ = index; }
    int width() const { return source_.width(); }
    int height() const { return source_.height(); }
    // Where the tile was cut from the 336 x 336 background.
    const Rect& source() const { return source_; }
    // The cell it was cut for: where it stands on the solved board.
    CellPos homeCell() const { return homeCell_; }
    void setHomeCell(CellPos cell) { homeCell_ = cell; }

  private:
    Rect source_;
    CellPos homeCell_;
    int id_ = -1;
    int homeIndex_ = -1;
    bool flipped_ = false;
};
