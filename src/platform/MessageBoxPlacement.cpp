/*
 * Halves the sizes as integers to centre the box, then applies four clamps in turn, later ones
 * overriding earlier ones.
 */
#include "platform/MessageBoxPlacement.h"

Point MessageBoxPlacement::centredPosition(const Rect& foreground, int boxWidth, int boxHeight,
                                           const Rect& desktop) {
    int x = foreground.left + foreground.width() / 2 - boxWidth / 2;
    if (x < 0)
        x = 0;
    int y = foreground.top + foreground.height() / 2 - boxHeight / 2;
    if (y < 0)
        y = 0;
    // With desktop.right 800, a box 900 wide ends at x = -100.
    if (x + boxWidth > desktop.right)
        x = desktop.right - boxWidth;
    if (y + boxHeight > desktop.bottom)
        y = desktop.bottom - boxHeight;
    return {x, y};
}
