/*
 * Keeps three parts in step: fade_ holds one brightness for the board, painter_ an opacity for
 * each cell, and flight_ the move under way. A step usually changes the fade first, copies its
 * brightness to every cell, and then sets the cells of a lit line back to 1. setUp must come
 * before startFadeIn, since cutting the art makes every cell opaque again.
 */
#include "game/BoardStage.h"

#include "game/BoardInput.h"
#include "play/LevelTable.h"
#include "puzzle/Puzzle.h"

#include <algorithm>

namespace {
constexpr Point kDefaultOrigin{27, 78};
}

BoardStage::BoardStage() {
    painter_.setOrigin(kDefaultOrigin);
}

Rect BoardStage::area() const {
    const Point o = origin();
    return {o.x, o.y, o.x + kBoardSize, o.y + kBoardSize};
}

bool BoardStage::contains(unsigned x, unsigned y) const {
    const Rect a = area();
    return a.left <= int(x) && int(x) <= a.right && a.top <= int(y) && int(y) <= a.bottom;
}

// Pixel rows count up from the board's bottom row, as the board's hit test takes them.
CellPos BoardStage::cellAt(const Puzzle& board, unsigned x, unsigned y) const {
    const Point o = origin();
    // With the origin at y 78 and a drawn height of 336, window y 413 becomes row 0 and y 78
    // becomes row 335.
    return board.cellAtPoint({int(x) - o.x, o.y + board.drawnHeight() - 1 - int(y)});
}

Point BoardStage::cellCentre(const Puzzle& board, CellPos cell) const {
    return painter_.cellCentre(board, cell);
}

// Hexagons of two sizes sit lower and to the right.
Point BoardStage::originFor(const LevelEntry& entry) {
    // Size 2 puts the origin at (39, 86) and size 3 at (39, 96); everything else stays at (27,
    // 78).
    if (entry.shape == 2 && entry.tileSize == 2)
        return {kDefaultOrigin.x + 12, kDefaultOrigin.y + 8};
    if (entry.shape == 2 && entry.tileSize == 3)
        return {kDefaultOrigin.x + 12, kDefaultOrigin.y + 18};
    return kDefaultOrigin;
}

bool BoardStage::setUp(const Puzzle& board, const LevelEntry& entry, bool markedPieces) {
    painter_.setOrigin(originFor(entry));
    if (painter_.setUp(board, entry, markedPieces))
        return true;
    // After a failure the origin stays at the entry's place; clear() moves it back.
    painter_.clear();
    return false;
}

void BoardStage::startFadeIn() {
    // Nearly invisible at once, or a draw before the first fade step would flash the whole board
    // at full brightness.
    painter_.setAllOpacity(0.01f);
    fade_.startFadeIn();
}

bool BoardStage::cutAgain(const Puzzle& board, const LevelEntry& entry, bool markedPieces) {
    if (!painter_.setUp(board, entry, markedPieces))
        return false;
    // The new cut left every cell opaque, so the brightness in force is put back.
    painter_.setAllOpacity(fade_.brightness());
    return true;
}

void BoardStage::clear() {
    painter_.clear();
    painter_.setOrigin(kDefaultOrigin);
}

void BoardStage::stopAll() {
    fade_.stop();
    flight_.stop(painter_);
    line_.fill(CellPos{});
    lineCount_ = 0;
}

void BoardStage::fadeInStep(bool animated) {
    fade_.fadeInStep(animated);
    painter_.setAllOpacity(fade_.brightness());
}

bool BoardStage::dim(bool dim, bool animated) {
    return fade_.startPress(dim, animated);
}

bool BoardStage::pressStep(const Level& level, const std::optional<Move>& chosen) {
    // True only on the tick that ends a running fade. A call at rest just relights the line and
    // returns false, so no timer is removed for it.
    const bool rested = fade_.isPressFading() && fade_.pressStep();
    // All cells first, then the line: this order also darkens cells of a line the drag has since
    // left.
    painter_.setAllOpacity(fade_.brightness());
    if (chosen) {
        lineCount_ = level.lineOf(*chosen, line_);
        light({line_.data(), size_t(lineCount_)});
    }
    return rested;
}

bool BoardStage::brightenAtOnce() {
    const bool wasDimming = fade_.stop();
    painter_.setAllOpacity(1.0f);
    return wasDimming;
}

void BoardStage::brightenUnlessPressed() {
    // During a press fade the cells follow the fade, and the next pressStep would overwrite them
    // anyway.
    if (fade_.isPressFading())
        return;
    fade_.setBrightness(1.0f);
    painter_.setAllOpacity(1.0f);
}

void BoardStage::lightHint(std::span<const CellPos> line) {
    // The fade is told as well as the painter, so that cutAgain, which reads the fade, keeps the
    // board dimmed.
    fade_.setBrightness(BoardFade::kDimmed);
    painter_.setAllOpacity(BoardFade::kDimmed);
    light(line);
}

void BoardStage::light(std::span<const CellPos> cells) {
    for (const CellPos cell : cells)
        painter_.setOpacity(1.0f, cell);
}

void BoardStage::fly(const Puzzle& board, std::span<const CellPos> line, int steps, bool animated) {
    if (!animated)
        painter_.setAllOpacity(1.0f);
    // A line longer than line_ is cut to its capacity. The flight is given the copy, so the
    // caller's span need not outlast this call.
    lineCount_ = int(std::min(line.size(), line_.size()));
    std::copy_n(line.begin(), lineCount_, line_.begin());
    flight_.start(board, painter_, {line_.data(), size_t(lineCount_)}, steps);
}

void BoardStage::drawCursor(Canvas& dc, const Puzzle& board, const BoardInput& input) {
    if (input.isCursorShown() && board.isBoardCell(input.cursorCell()))
        painter_.drawCursor(dc, board, input.cursorCell());
}

void BoardStage::drawFeedback(Canvas& dc, const Puzzle* board, const BoardInput& input) const {
    // Without a board only the arrows are left out; the flight is still drawn.
    if (const auto cell = input.arrowCell(); cell && board)
        painter_.drawArrows(dc, *board, *cell, input.arrowFlags());
    flight_.draw(dc, painter_);
}
