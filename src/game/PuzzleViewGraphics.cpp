#include "game/PuzzleView.h"

#include "platform/Resources.h"

void PuzzleView::loadGraphics() {
    for (int d = 0; d < 8; ++d) {
        squareArrows_[size_t(d)] = Resources::picture("TIFF", 194 + d);
        triangleArrows_[size_t(d)] = Resources::picture("TIFF", 202 + d);
    }
    painter_.load();
    pausePicture_ = Resources::picture("GIF", 300);
    completionPictures_[0] = Resources::picture("GIF", 301);
    completionPictures_[1] = Resources::picture("GIF", 302);
    completionPictures_[3] = Resources::picture("GIF", 304);
    startPicture_ = Resources::picture("GIF", 305);
}
