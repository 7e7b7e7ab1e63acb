#pragma once
// The player's moves of one level, with a place in them: undo steps back,
// redo steps forward again, and a new move after an undo drops what lay ahead.
#include "play/Move.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class History {
  public:
    void record(const Move& move);
    std::optional<Move> undo(); // the move to take back
    std::optional<Move> redo(); // the move to make again
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < moves_.size(); }
    // Moves on the current path, from the start of the level to here.
    int depth() const { return int(position_); }
    const std::vector<Move>& moves() const { return moves_; }

    // The current path as "c,r,a;c,r,a"; the redo branch is not kept.
    std::string toText() const;
    // The path of such a text if every move in it passes isMove; none otherwise.
    static std::optional<History> fromText(const std::string& text,
                                           const std::function<bool(const Move&)>& isMove);

  private:
    std::vector<Move> moves_;
    size_t position_ = 0;
};
