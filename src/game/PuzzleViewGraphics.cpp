#include "game/PuzzleView.h"

#include "platform/Blit.h"
#include "platform/Resources.h"

namespace {
constexpr Rect kPreviewBox{405, 185, 515, 295};
} // namespace

void PuzzleView::loadGraphics() {
    painter_.load();
    pausePicture_ = Resources::picture("GIF", 300);
    completionPictures_[0] = Resources::picture("GIF", 301);
    completionPictures_[1] = Resources::picture("GIF", 302);
    completionPictures_[3] = Resources::picture("GIF", 304);
    startPicture_ = Resources::picture("GIF", 305);
}

void PuzzleView::makePreview() {
    previewSurface_.release();
    previewSurface_ = Surface(boardOrigin_.x + kBoardSize, boardOrigin_.y + kBoardSize);
    Canvas& dc = previewSurface_.dc();
    dc.fill({0, 0, dc.width(), dc.height()}, kKeyGreen);
    painter_.drawHome(dc, level_->board());
}

void PuzzleView::drawPreview(Canvas& dc) const {
    if (previewSurface_.isEmpty())
        return;
    transparentBlt(dc, kPreviewBox.left, kPreviewBox.top, kPreviewBox.width(), kPreviewBox.height(),
                   previewSurface_.dc(), boardOrigin_.x, boardOrigin_.y, kBoardSize, kBoardSize,
                   kKeyGreen);
}
