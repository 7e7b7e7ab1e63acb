/*
 * Gives five scenes a picture by returning the image of a fresh BoardPixels that nothing has been
 * painted on.
 */
#include "art/BoardScenes.h"
#include "art/BoardPixels.h"
QImage BoardScenes::hooverDam() { BoardPixels p; return p.image(); }
QImage BoardScenes::sidewalk() { BoardPixels p; return p.image(); }
QImage BoardScenes::ruins() { BoardPixels p; return p.image(); }
QImage BoardScenes::waterfall() { BoardPixels p; return p.image(); }
QImage BoardScenes::dragon() { BoardPixels p; return p.image(); }
