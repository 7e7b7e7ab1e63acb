#pragma once
// The colour layouts of pattern levels: columns x rows colour numbers, row 0
// (the bottom row) first; 0 red, 1 green, 2 magenta, 3 blue, 4 yellow, -1 none.
#include "puzzle/BoardTypes.h"

struct PatternTable {
    const int* cells = nullptr; // null when the shape has no table for that n
    int columns = 0;
    int rows = 0;
};

class PatternTables {
  public:
    // n is the grid parameter: square 6, 8, 12, 14; hexagon 3, 4, 5, 10; triangle 7, 13, 15, 23.
    static PatternTable find(TileShapeKind kind, int n);
};
