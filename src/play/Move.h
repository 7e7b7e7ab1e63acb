#pragma once
// One move of play as a value: the line through a cell along an axis, whose
// tiles are set down in reverse order. A reversal undoes itself.
#include "puzzle/BoardTypes.h"

#include <optional>
#include <string>

struct Move {
    CellPos cell;
    Direction axis = Directions::None; // Up, UpRight, Right or DownRight

    bool operator==(const Move&) const = default;

    // The move along d's line through cell; both codes of an axis give the same move.
    static Move along(CellPos cell, Direction d) { return {cell, d >= 4 && d < 8 ? d - 4 : d}; }
    // "column,row,axis"
    std::string toText() const;
    // None unless the text is exactly three decimal numbers with an axis of 0..3.
    static std::optional<Move> fromText(const std::string& text);
};
