/*
 * Keeps the flags for a lit hint, a running solution and a press that stopped one, while the level
 * chooses and plays the moves.
 */
#include "session/Assist.h"

#include <utility>

std::span<const CellPos> Assist::lightHint(Level& level) {
    const std::optional<Move> move = level.hint();
    if (!move)
        return {};
    const int count = level.lineOf(*move, line_);
    hintLit_ = true;
    // The span points into line_, so the next hint overwrites it.
    return std::span<const CellPos>(line_.data(), size_t(count));
}

bool Assist::putOutHint() {
    return std::exchange(hintLit_, false);
}

void Assist::startSolution(Level& level) {
    level.markAssisted();
    solving_ = true;
}

std::optional<Move> Assist::playNextMove(Level& level, bool playAccepted) {
    // Any refusal ends the solution; startSolution must set it going again.
    if (!solving_ || !playAccepted) {
        solving_ = false;
        return std::nullopt;
    }
    const std::optional<Move> move = level.hint();
    if (!move || !level.play(*move)) {
        solving_ = false;
        return std::nullopt;
    }
    return move;
}

bool Assist::takeStoppingPress() {
    return std::exchange(pressStopped_, false);
}

void Assist::clear() {
    hintLit_ = false;
    solving_ = false;
    pressStopped_ = false;
}
