#include "game/PuzzleView.h"

#include "app/EventListener.h"
#include "app/GameApp.h"

#include <array>

namespace {

struct ToolbarKey {
    unsigned key;
    unsigned keys; // the modifiers that must be held, exactly
    int commandId;
};

constexpr std::array<ToolbarKey, 11> kToolbarKeys{{
    {'P', 0, PuzzleView::kPauseCommand},
    {'M', 0, PuzzleView::kMuteCommand},
    {VirtualKey::F1, 0, PuzzleView::kHelpCommand},
    {'O', 0, PuzzleView::kOptionsCommand},
    {'H', 0, PuzzleView::kHintCommand},
    {'S', 0, PuzzleView::kSolutionCommand},
    {'Z', MouseKeys::Control, PuzzleView::kUndoCommand},
    {'Z', MouseKeys::Control | MouseKeys::Shift, PuzzleView::kRedoCommand},
    {'Y', MouseKeys::Control, PuzzleView::kRedoCommand},
    {'Q', MouseKeys::Control, PuzzleView::kLeaveCommand},
    {VirtualKey::Escape, 0, PuzzleView::kLeaveCommand},
}};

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

Direction directionOf(unsigned key) {
    for (const DirectionKey& entry : kDirectionKeys)
        if (entry.key == key)
            return entry.direction;
    return Directions::None;
}

bool isArrow(Direction d) {
    return d == Directions::Up || d == Directions::Right || d == Directions::Down ||
           d == Directions::Left;
}

bool isConfirm(unsigned key) {
    return key == VirtualKey::Return || key == VirtualKey::Space;
}

constexpr unsigned kModifiers = MouseKeys::Shift | MouseKeys::Control;

} // namespace

bool PuzzleView::onKeyDown(unsigned key, unsigned keys) {
    if (keyTaken_ && key == VirtualKey::Escape) {
        putTileBack();
        return true;
    }
    if (toolbarKey(key, keys))
        return true;
    if (isPaused() || isSolved() || isWaitingForStart()) {
        if (!isConfirm(key) || (keys & kModifiers) != 0)
            return false;
        // Whatever a click on the board would do.
        overlayClick(unsigned(boardOrigin_.x + kBoardSize / 2),
                     unsigned(boardOrigin_.y + kBoardSize / 2));
        return true;
    }
    return (keys & kModifiers) == 0 && boardKey(key);
}

bool PuzzleView::toolbarKey(unsigned key, unsigned keys) {
    for (const ToolbarKey& entry : kToolbarKeys) {
        if (entry.key != key || entry.keys != (keys & kModifiers))
            continue;
        // The pause key also ends the pause, as a click on its picture does.
        if (entry.commandId == kPauseCommand && isPaused()) {
            setPaused(false);
            return true;
        }
        onCommand(entry.commandId, 0, 0);
        return true;
    }
    return false;
}

bool PuzzleView::boardKey(unsigned key) {
    if (!acceptsPlay())
        return false;
    if (!cursor_.isPlaced())
        cursor_.placeOn(level_->board());
    cursorShown_ = true;
    const Direction d = directionOf(key);
    if (keyTaken_) {
        if (isConfirm(key))
            makeKeyMove();
        else if (d != Directions::None)
            chooseLine(d);
        else
            return false;
        return true;
    }
    if (isConfirm(key))
        takeTile();
    else if (isArrow(d))
        cursor_.move(level_->board(), d);
    else
        return false;
    invalidateBoard();
    return true;
}

// As a press on the cursor's tile: the board dims and the arrows show.
void PuzzleView::takeTile() {
    const CellPos cell = cursor_.cell();
    if (!level_->board().tileAt(cell))
        return;
    pressCell_ = cell;
    dragValid_ = false;
    preparedMove_.reset();
    arrowAnchor_ = cellCentre(cell);
    arrowFlags_ = level_->board().getNeighbours(cell);
    keyTaken_ = true;
    dimForPress(true);
}

// As a drag to another tile of the line along d through the taken tile.
bool PuzzleView::chooseLine(Direction d) {
    std::array<CellPos, kLineCapacity> cells{};
    const int count = level_->lineOf(Move::along(pressCell_, d), cells);
    for (int i = 0; i < count; ++i) {
        const CellPos other = cells[size_t(i)];
        if (other == pressCell_ || !level_->board().tileAt(other))
            continue;
        dragCell_ = other;
        dragValid_ = true;
        if (!fading_)
            fadeTick();
        return true;
    }
    return false;
}

// As the release: the lit line is reversed; with none lit the tile goes back.
void PuzzleView::makeKeyMove() {
    if (!preparedMove_) {
        putTileBack();
        return;
    }
    const Move move = *preparedMove_;
    dropKeySelection();
    cursorShown_ = true;
    if (level_->play(move))
        animateMove(move);
}

void PuzzleView::putTileBack() {
    dropKeySelection();
    cursorShown_ = true;
    dimForPress(false);
    invalidateAll();
}

// As putTileBack, without the fade: what a command shows next (a hint's lit
// line, an undone move) must not be brightened over by it.
void PuzzleView::putTileBackAtOnce() {
    if (!keyTaken_)
        return;
    dropKeySelection();
    cursorShown_ = true;
    endFade();
    invalidateAll();
}

void PuzzleView::dropKeySelection() {
    if (keyTaken_) {
        pressCell_ = CellPos{};
        dragValid_ = false;
        arrowAnchor_ = {-1, -1};
        preparedMove_.reset();
    }
    keyTaken_ = false;
    cursorShown_ = false;
}

void PuzzleView::drawCursor(Canvas& dc) {
    if (!cursorShown_ || !acceptsPlay() || !level_->board().isBoardCell(cursor_.cell()))
        return;
    const CellPos cell = cursor_.cell();
    const Puzzle& board = level_->board();
    const auto [w, h] = board.cellSize();
    cursorRing_.draw(dc, painter_.cellCorner(board, cell), board.shapeKind(), w, h,
                     board.isDownwardCell(cell));
}
