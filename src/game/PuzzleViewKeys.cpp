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
    if (input_.isTileTaken() && key == VirtualKey::Escape) {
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
    const Puzzle& board = level_->board();
    input_.showCursor(board);
    const Direction d = directionOf(key);
    if (input_.isTileTaken()) {
        if (isConfirm(key))
            makeKeyMove();
        else if (d != Directions::None)
            chooseLine(d);
        else
            return false;
        return true;
    }
    if (isConfirm(key)) {
        // As a press on the cursor's tile: the board dims and the arrows show.
        if (input_.takeTile(board))
            dimForPress(true);
    } else if (isArrow(d)) {
        input_.moveCursor(board, d);
    } else {
        return false;
    }
    invalidateBoard();
    return true;
}

// As a drag to another tile of the line along d through the taken tile.
void PuzzleView::chooseLine(Direction d) {
    if (input_.chooseLine(*level_, d) && !fading_)
        fadeTick();
}

// As the release: the lit line is reversed; with none lit the tile goes back.
void PuzzleView::makeKeyMove() {
    const std::optional<Move> move = input_.chosenMove();
    if (!move) {
        putTileBack();
        return;
    }
    input_.dropKeySelection();
    input_.setCursorShown(true);
    if (level_->play(*move))
        animateMove(*move);
}

void PuzzleView::putTileBack() {
    input_.putTileBack();
    dimForPress(false);
    invalidateAll();
}

// As putTileBack, without the fade: what a command shows next (a hint's lit
// line, an undone move) must not be brightened over by it.
void PuzzleView::putTileBackAtOnce() {
    if (!input_.isTileTaken())
        return;
    input_.putTileBack();
    endFade();
    invalidateAll();
}

void PuzzleView::drawCursor(Canvas& dc) {
    if (!input_.isCursorShown() || !acceptsPlay() ||
        !level_->board().isBoardCell(input_.cursorCell()))
        return;
    painter_.drawCursor(dc, level_->board(), input_.cursorCell());
}
