#pragma once
// TIFF with RGB plus one associated (premultiplied) alpha sample, LZW, one image.
#include <QByteArray>
#include <QImage>

class TiffWriter {
  public:
    static QByteArray encode(const QImage& image);
};
