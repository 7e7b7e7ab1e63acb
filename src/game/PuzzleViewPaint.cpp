/*
 * Draws the game screen from back to front and handles clicks on the pictures laid over the board.
 * onPaint draws the board and status, then the move feedback, then the overlays, so later layers
 * cover earlier ones. The same paused, solved and waiting states that select an overlay decide
 * what overlayClick does.
 */
#include "game/PuzzleView.h"

#include "app/GameApp.h"

void PuzzleView::drawCentred(Canvas& dc, const Picture& picture) const {
    // With the origin at x 27, a picture 100 wide starts at 27 + 168 - 50 = 145.
    picture.drawAt(dc, boardOrigin_.x + 168 - picture.width() / 2,
                   boardOrigin_.y + 168 - picture.height() / 2);
}

bool PuzzleView::onPaint(Canvas& dc, const Rect*) {
    // Without a level there is no entry either, so the figures and legend are skipped.
    const LevelEntry* entry = level_ ? currentEntry() : nullptr;
    if (level_) {
        painter_.draw(dc, level_->board());
        status_.drawPreview(dc);
        if (entry)
            status_.drawColourLegend(dc, painter_, TileShapeKind(entry->shape));
        drawCursor(dc);
    }
    drawMoveFeedback(dc);
    if (entry)
        status_.draw(dc, statusFigures(*entry));
    drawOverlays(dc);
    return true;
}

// The figures shown follow a move once it has landed.
StatusPanel::Figures PuzzleView::statusFigures(const LevelEntry& entry) const {
    return {entry.name, entry.label, shownMoves_, shownPercent_, elapsedSeconds()};
}

void PuzzleView::drawOverlays(Canvas& dc) const {
    if (isPaused())
        drawCentred(dc, pausePicture_);
    if (isSolved()) {
        const LevelEntry* entry = currentEntry();
        // An index outside 0 to 3 shows no picture, but the notes are still drawn.
        if (entry && entry->winPicture >= 0 && entry->winPicture < 4)
            drawCentred(dc, completionPictures_[size_t(entry->winPicture)]);
        drawCompletionNotes(dc);
    }
    if (isWaitingForStart())
        drawCentred(dc, startPicture_);
}

bool PuzzleView::onBoard(unsigned x, unsigned y) const {
    const int wx = int(x);
    const int wy = int(y);
    return boardOrigin_.x <= wx && wx <= boardOrigin_.x + kBoardSize && boardOrigin_.y <= wy &&
           wy <= boardOrigin_.y + kBoardSize;
}

void PuzzleView::overlayClick(unsigned x, unsigned y) {
    if (!onBoard(x, y))
        return;
    if (isPaused())
        setPaused(false);
    if (isSolved())
        startLevel();
    if (isWaitingForStart()) {
        level_->start();
        syncPlayState();
        invalidateAll();
    }
}
