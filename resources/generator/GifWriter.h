#pragma once
// GIF89a through giflib: one image with a graphic control extension that
// names the transparent entry of its colour table.
#include "ColourQuantiser.h"

#include <QByteArray>
#include <QImage>

class GifWriter {
  public:
    // The image's palette is padded to tableSize entries (a power of two);
    // transparentIndex must lie outside the colours the image uses.
    static QByteArray encode(const IndexedImage& image, int tableSize, int transparentIndex);
    // 255 colours and entry 255 transparent, from a picture with alpha.
    static QByteArray encodeFullTable(const QImage& image);
};
