#pragma once
// The eight board pictures, painted in code: 336 x 336, opaque.
#include <QImage>

class BoardArt {
public:
    // code 1 "Portal", 2 "Forest Floor", 3 "Hoover Dam", 4 "Sidewalk", 5 "Ruins",
    // 6 "Waterfall", 7 "Dragon", 8 "Swirl"; a null image for any other code.
    static QImage paint(int code);
};
