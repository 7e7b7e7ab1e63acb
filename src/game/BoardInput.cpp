/*
 * Turns pointer presses and board keys into one shared state, from which a move is chosen. Both
 * ways fill pressCell_ and dragCell_ and set dragValid_; choose then derives chosen_ from them,
 * and takeChosenMove or a confirm key hands it over. With keys the path is takeTile, chooseLine,
 * choose, then releaseTakenTile. key does not call choose itself, so its caller has to do so
 * between LineChosen and the confirm key.
 */
#include "game/BoardInput.h"

#include "app/EventListener.h"

#include <array>
#include <utility>

namespace {
struct DirectionKey {
    unsigned key;
    Direction direction;
};

constexpr std::array<DirectionKey, 8> kDirectionKeys{{
    {VirtualKey::Up, Directions::Up},
    {VirtualKey::Right, Directions::Right},
    {VirtualKey::Down, Directions::Down},
    {VirtualKey::Left, Directions::Left},
    {VirtualKey::Home, Directions::UpLeft},
    {VirtualKey::PageUp, Directions::UpRight},
    {VirtualKey::End, Directions::DownLeft},
    {VirtualKey::PageDown, Directions::DownRight},
}};
} // namespace

Direction BoardInput::directionOfKey(unsigned key) {
    for (const DirectionKey& entry : kDirectionKeys)
        if (entry.key == key)
            return entry.direction;
    return Directions::None;
}

bool BoardInput::isArrow(Direction d) {
    return d == Directions::Up || d == Directions::Right || d == Directions::Down ||
           d == Directions::Left;
}

bool BoardInput::isConfirmKey(unsigned key) {
    return key == VirtualKey::Return || key == VirtualKey::Space;
}

void BoardInput::clear() {
    pressCell_ = {};
    dragCell_ = {};
    dragValid_ = false;
    arrowCell_.reset();
    arrowFlags_ = {};
    chosen_.reset();
    cursor_.clear();
    taken_ = false;
}

void BoardInput::forgetPress() {
    pressCell_ = CellPos{};
    chosen_.reset();
}

void BoardInput::pressOn(const Puzzle& board, CellPos cell) {
    pressCell_ = cell;
    arrowCell_ = cell;
    arrowFlags_ = board.getNeighbours(cell);
}

bool BoardInput::press(const Puzzle& board, CellPos cell) {
    dragValid_ = false;
    arrowCell_.reset();
    if (!board.tileAt(cell))
        return false;
    pressOn(board, cell);
    return true;
}

void BoardInput::dragTo(const Puzzle& board, CellPos cell) {
    dragCell_ = cell;
    // Worked out anew at each cell: dragging from a tile to a gap makes the drag invalid, and
    // going on to a tile makes it valid again.
    dragValid_ = board.tileAt(pressCell_) && board.tileAt(dragCell_);
}

void BoardInput::endDrag() {
    dragValid_ = false;
    arrowCell_.reset();
}

void BoardInput::choose(const Level& level, bool playAccepted) {
    // Cleared beforehand, so a refused or invalid drag leaves no earlier move behind.
    chosen_.reset();
    if (dragValid_ && playAccepted)
        chosen_ = level.moveBetween(pressCell_, dragCell_);
}

std::optional<Move> BoardInput::takeChosenMove() {
    return std::exchange(chosen_, std::nullopt);
}

void BoardInput::showCursor(const Puzzle& board) {
    if (!cursor_.isPlaced())
        cursor_.placeOn(board);
    cursorShown_ = true;
}

void BoardInput::moveCursor(const Puzzle& board, Direction d) {
    cursor_.move(board, d);
}

bool BoardInput::takeTile(const Puzzle& board) {
    const CellPos cell = cursor_.cell();
    if (!board.tileAt(cell))
        return false;
    dragValid_ = false;
    chosen_.reset();
    pressOn(board, cell);
    taken_ = true;
    return true;
}

// Takes the first cell of the line that holds a tile and is not the pressed one: for a line of
// pressed tile, gap, tile, the third cell is chosen. If none is found, the earlier dragCell_ and
// dragValid_ stay as they were.
bool BoardInput::chooseLine(const Level& level, Direction d) {
    std::array<CellPos, Level::kLineCapacity> cells{};
    const int count = level.lineOf(Move::along(pressCell_, d), cells);
    for (int i = 0; i < count; ++i) {
        const CellPos other = cells[size_t(i)];
        if (other == pressCell_ || !level.board().tileAt(other))
            continue;
        dragCell_ = other;
        dragValid_ = true;
        return true;
    }
    return false;
}

BoardInput::KeyOutcome BoardInput::key(const Level& level, unsigned key) {
    const Puzzle& board = level.board();
    // Done before the branches, because takeTile and moveCursor start from the cursor's cell.
    showCursor(board);
    const Direction d = directionOfKey(key);
    if (taken_) {
        if (isConfirmKey(key))
            return releaseTakenTile();
        if (d == Directions::None)
            return {KeyAction::Ignored};
        return {chooseLine(level, d) ? KeyAction::LineChosen : KeyAction::Shown};
    }
    if (isConfirmKey(key))
        return {takeTile(board) ? KeyAction::TileTaken : KeyAction::Shown};
    // Moving the cursor takes the four arrows; the diagonal keys count once a tile is taken.
    if (!isArrow(d))
        return {KeyAction::Ignored};
    moveCursor(board, d);
    return {KeyAction::Shown};
}

// As the release: the lit line is reversed; with none lit the tile goes back.
BoardInput::KeyOutcome BoardInput::releaseTakenTile() {
    // Copied first, because dropKeySelection resets chosen_.
    const std::optional<Move> move = chosen_;
    if (!move) {
        putTileBack();
        return {KeyAction::PutBack};
    }
    dropKeySelection();
    // dropKeySelection has just hidden the cursor, which a player on the keys still needs.
    cursorShown_ = true;
    return {KeyAction::Move, move};
}

void BoardInput::putTileBack() {
    dropKeySelection();
    cursorShown_ = true;
}

void BoardInput::dropKeySelection() {
    // Without a taken tile the press may belong to the pointer, so it is left alone.
    if (taken_) {
        pressCell_ = CellPos{};
        dragValid_ = false;
        arrowCell_.reset();
        chosen_.reset();
    }
    taken_ = false;
    cursorShown_ = false;
}
