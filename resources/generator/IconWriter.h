#pragma once
// An .ico file: a directory of images, each a DIB of doubled height (colour
// rows, then the 1-bit transparency mask), at 8 or 32 bits per pixel.
#include <QByteArray>
#include <QImage>
#include <vector>

struct IconEntry {
    QImage image;          // square, with alpha
    int bitsPerPixel = 32; // 8 or 32
};

class IconWriter {
  public:
    static QByteArray encode(const std::vector<IconEntry>& entries);
};
