/*
 * Loads the painter's graphics first, then the pause, completion and start pictures from numbered
 * GIF resources.
 */
#include "game/PuzzleView.h"

#include "platform/Resources.h"

void PuzzleView::loadGraphics() {
    painter_.load();
    pausePicture_ = Resources::picture("GIF", 300);
    completionPictures_[0] = Resources::picture("GIF", 301);
    completionPictures_[1] = Resources::picture("GIF", 302);
    completionPictures_[3] = Resources::picture("GIF", 304);
    startPicture_ = Resources::picture("GIF", 305);
}
