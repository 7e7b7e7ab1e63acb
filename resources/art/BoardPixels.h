#pragma once
// A picture being painted: an opaque 336 x 336 RGB32 image with per-pixel
// shading helpers, and coverage masks that turn QPainter shapes into weights
// for those per-pixel passes.
#include "art/BoardColor.h"

#include <QImage>
#include <QPainterPath>
#include <cstdint>

class BoardPixels {
  public:
    static constexpr int Size = 336;

    BoardPixels();

    QImage& image() { return picture; }
    BoardColor at(int x, int y) const;
    void set(int x, int y, const BoardColor& colour);
    // Mixes the colour over the pixel with weight alpha in [0, 1].
    void blend(int x, int y, const BoardColor& colour, double alpha);

    // Calls shader(x, y, current) for every pixel and stores its answer.
    template <class Shader> void shade(Shader shader) {
        for (int y = 0; y < Size; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < Size; ++x)
                row[x] = shader(x, y, BoardColor::fromRgb(row[x])).rgb();
        }
    }

    // Fine film grain and slow colour drift, so that no small patch is flat.
    void addGrain(std::uint32_t seed, double fine, double drift);

    // How much of each pixel the filled path covers, 0..255, antialiased.
    static QImage coverage(const QPainterPath& path);
    static double weight(const QImage& coverage, int x, int y) {
        return coverage.constScanLine(y)[x] / 255.0;
    }

  private:
    QImage picture;
};
