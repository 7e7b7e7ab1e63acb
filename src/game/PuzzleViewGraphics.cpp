#include "game/PuzzleView.h"

#include "platform/Blit.h"
#include "platform/Resources.h"
#include "store/Settings.h"

namespace {
constexpr Rect kPreviewBox{405, 185, 515, 295};

Surface bitmapSurface(int number) {
    return Surface(Resources::bitmap(number));
}

void loadPatternPieces(std::vector<Surface>& pieces, int base) {
    pieces.clear();
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 5; ++k)
            pieces.push_back(bitmapSurface(base + s + 4 * k));
}
} // namespace

void PuzzleView::loadGraphics() {
    for (int d = 0; d < 8; ++d) {
        squareArrows_[size_t(d)] = Resources::picture("TIFF", 194 + d);
        triangleArrows_[size_t(d)] = Resources::picture("TIFF", 202 + d);
    }
    for (int s = 0; s < 4; ++s) {
        const size_t i = size_t(s);
        hexOverlays_[i] = Resources::picture("GIF", 218 + s);
        hexMasks_[i] = bitmapSurface(230 + s);
        squareOverlays_[i] = Resources::picture("GIF", 214 + s);
        squareMasks_[i] = bitmapSurface(226 + s);
        triangleOverlays_[i] = Resources::picture("GIF", 210 + s);
        triangleMasks_[i] = bitmapSurface(222 + s);
    }
    loadPatternPieces(hexPatterns_, 173);
    loadPatternPieces(squarePatterns_, 153);
    loadPatternPieces(trianglePatterns_, 133);
    loadPatternPieces(triangleDownPatterns_, 234);
    loadPatternPieces(markedHexPatterns_, 440);
    loadPatternPieces(markedSquarePatterns_, 420);
    loadPatternPieces(markedTrianglePatterns_, 400);
    loadPatternPieces(markedTriangleDownPatterns_, 460);
    pausePicture_ = Resources::picture("GIF", 300);
    completionPictures_[0] = Resources::picture("GIF", 301);
    completionPictures_[1] = Resources::picture("GIF", 302);
    completionPictures_[3] = Resources::picture("GIF", 304);
    startPicture_ = Resources::picture("GIF", 305);
}

// The pieces a new pattern level is painted with: marked when the player asked for it.
const std::vector<Surface>& PuzzleView::shownPieces(const std::vector<Surface>& plain,
                                                    const std::vector<Surface>& marked) const {
    return settings_.markColours() ? marked : plain;
}

void PuzzleView::makeBoardSurface(int background) {
    boardSurface_.release();
    boardSurface_ = Surface(kBoardSize, kBoardSize);
    if (background == 0)
        return;
    Resources::picture("JPEG", 290 + background).drawAt(boardSurface_.dc(), 0, 0);
}

void PuzzleView::makePreview() {
    previewSurface_.release();
    previewSurface_ = Surface(boardOrigin_.x + kBoardSize, boardOrigin_.y + kBoardSize);
    Canvas& dc = previewSurface_.dc();
    dc.fill({0, 0, dc.width(), dc.height()}, kKeyGreen);
    const Rect board{boardOrigin_.x, boardOrigin_.y, boardOrigin_.x + kBoardSize,
                     boardOrigin_.y + kBoardSize};
    puzzle_->draw(dc, &board);
}

void PuzzleView::drawPreview(Canvas& dc) const {
    if (previewSurface_.isEmpty())
        return;
    transparentBlt(dc, kPreviewBox.left, kPreviewBox.top, kPreviewBox.width(), kPreviewBox.height(),
                   previewSurface_.dc(), boardOrigin_.x, boardOrigin_.y, kBoardSize, kBoardSize,
                   kKeyGreen);
}
