#pragma once
// Reads a headerless device-independent bitmap (BITMAPINFOHEADER, optional
// colour table, bottom-up rows padded to 4 bytes) of 1 or 24 bits per pixel
// into a canvas. 1-bit bitmaps become black where the bit is 0 and white
// where it is 1, whatever their colour table says. Anything malformed or
// truncated gives an empty canvas.
#include "platform/Canvas.h"

#include <QByteArray>

class DibReader {
public:
    static Canvas read(const QByteArray& bytes);
};
