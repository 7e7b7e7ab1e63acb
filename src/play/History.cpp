/*
 * Keeps one list of moves and a position in it: the moves before the position are made, those from
 * it on can be redone.
 */
#include "play/History.h"

#include <cstddef>

namespace {
// Far more moves than a level needs; a longer saved text is damaged.
constexpr size_t kMaxSavedMoves = 100000;
} // namespace

void History::record(const Move& move) {
    moves_.resize(position_);
    moves_.push_back(move);
    ++position_;
}

std::optional<Move> History::undo() {
    if (!canUndo())
        return std::nullopt;
    // The position drops before the read, which gives the last move made; redo reads first and
    // then advances.
    return moves_[--position_];
}

std::optional<Move> History::redo() {
    if (!canRedo())
        return std::nullopt;
    return moves_[position_++];
}

std::string History::toText() const {
    std::string text;
    for (size_t i = 0; i < position_; ++i) {
        if (i > 0)
            text += ';';
        text += moves_[i].toText();
    }
    return text;
}

std::optional<History> History::fromText(const std::string& text,
                                         const std::function<bool(const Move&)>& isMove) {
    History history;
    size_t start = 0;
    while (start < text.size()) {
        // After the last move find gives npos, which min turns into the text's size, so start
        // passes the end. An empty text gives an empty history.
        const size_t end = std::min(text.find(';', start), text.size());
        const auto move = Move::fromText(text.substr(start, end - start));
        if (!move || !isMove(*move) || history.moves_.size() >= kMaxSavedMoves)
            return std::nullopt;
        history.record(*move);
        start = end + 1;
    }
    return history;
}
