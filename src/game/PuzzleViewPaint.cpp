#include "game/PuzzleView.h"

#include "app/GameApp.h"

#include <QFont>
#include <cstdio>

namespace {
constexpr Rect kNameRect{72, 35, 250, 50};
constexpr Rect kLabelRect{403, 100, 426, 115};
constexpr Rect kMovesRect{440, 100, 478, 115};
constexpr Rect kPercentRect{492, 100, 514, 115};
constexpr Rect kTimeRect{417, 133, 504, 148};
constexpr Colour kStatusText = rgb(40, 28, 16);

std::string formatNumber(int value) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}
} // namespace

// Every text the game screen writes: bold, at a pixel size.
QFont PuzzleView::statusFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

std::string PuzzleView::formatClock(int seconds) {
    char text[64] = {};
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60,
                  seconds % 60);
    return text;
}

void PuzzleView::drawCentred(Canvas& dc, const Picture& picture) const {
    picture.drawAt(dc, boardOrigin_.x + 168 - picture.width() / 2,
                   boardOrigin_.y + 168 - picture.height() / 2);
}

bool PuzzleView::onPaint(Canvas& dc, const Rect*) {
    if (level_) {
        painter_.draw(dc, level_->board());
        drawPreview(dc);
        drawColourLegend(dc);
        drawCursor(dc);
    }
    drawMoveFeedback(dc);
    if (level_)
        drawStatus(dc);
    drawOverlays(dc);
    return true;
}

void PuzzleView::drawStatus(Canvas& dc) {
    const LevelEntry* entry = currentEntry();
    if (!entry)
        return;
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(kStatusText);
    dc.setFont(nameFont_);
    statusStamps_[0].draw(dc, entry->name, kNameRect, TextAlign::Centre);
    dc.setFont(figureFont_);
    statusStamps_[1].draw(dc, formatNumber(shownPercent_), kPercentRect, TextAlign::Right);
    statusStamps_[2].draw(dc, formatNumber(shownMoves_), kMovesRect, TextAlign::Centre);
    statusStamps_[3].draw(dc, entry->label, kLabelRect, TextAlign::Right);
    statusStamps_[4].draw(dc, formatClock(elapsedSeconds()), kTimeRect, TextAlign::Centre);
}

void PuzzleView::drawOverlays(Canvas& dc) const {
    if (isPaused())
        drawCentred(dc, pausePicture_);
    if (isSolved()) {
        const LevelEntry* entry = currentEntry();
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
