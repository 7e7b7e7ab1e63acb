#pragma once
// Baseline JFIF with three 8-bit components, through libjpeg.
#include <QByteArray>
#include <QImage>

class JpegWriter {
  public:
    static QByteArray encode(const QImage& image, int quality = 90);
};
