#pragma once
// Median-cut colour reduction of the opaque pixels of a picture, so that a
// painted face fits a GIF or an 8-bit icon. Pixels with alpha below one half
// count as transparent and get the caller's transparent index.
#include <QImage>
#include <cstdint>
#include <vector>

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;    // opaque colours, at most the requested number
    std::vector<uint8_t> indices; // row by row, top row first
};

class ColourQuantiser {
  public:
    static IndexedImage reduce(const QImage& image, int maxColours, uint8_t transparentIndex);
};
