#pragma once
// Device-independent bitmaps without a file header: BITMAPINFOHEADER, colour
// table, bottom-up rows padded to four bytes.
#include <QByteArray>
#include <QImage>
#include <functional>

class DibWriter {
  public:
    // 1 bit per pixel, colour table black then white; black where isBlack(x, y).
    static QByteArray monochrome(int width, int height,
                                 const std::function<bool(int, int)>& isBlack);
    // 24 bits per pixel, no colour table; alpha is ignored.
    static QByteArray trueColour(const QImage& image);
};
