#pragma once
// Where a centred message box goes: over the middle of the window in front,
// kept off negative coordinates and then inside the desktop's right and
// bottom edges (that last clamp wins when the box is larger than the desktop).
#include "core/Geometry.h"

class MessageBoxPlacement {
  public:
    static Point centredPosition(const Rect& foreground, int boxWidth, int boxHeight,
                                 const Rect& desktop);
};
