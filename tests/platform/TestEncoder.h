#pragma once
// Tiny encoders for the decoding tests: each writes a small file in memory
// with the very library the game decodes it with.
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

class TestEncoder {
  public:
    // Baseline JPEG, three 8-bit components.
    static QByteArray jpeg(const QImage& image, int quality = 95);
    // RGB plus one associated (premultiplied) alpha sample, LZW, one image.
    // Pixels are taken as premultiplied ARGB.
    static QByteArray tiff(const QImage& image);

    struct GifSpec {
        int width = 0;
        int height = 0;
        std::vector<QRgb> palette;         // a power of two entries, 2 to 256
        std::vector<std::uint8_t> indices; // width x height, top row first
        int transparentIndex = -1;         // -1: no graphic control extension
        bool interlaced = false;
    };
    static QByteArray gif(const GifSpec& gifLayout);
};
