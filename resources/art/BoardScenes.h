#pragma once
// One painter per board picture; BoardArt picks among them by code.
#include <QImage>

namespace BoardScenes {
QImage portal();
QImage forestFloor();
QImage hooverDam();
QImage sidewalk();
QImage ruins();
QImage waterfall();
QImage dragon();
QImage swirl();
} // namespace BoardScenes
