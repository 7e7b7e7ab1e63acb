/*
 * Holds the picture that scenes shade pixel by pixel or paint on through image(). Grain reuses the
 * shade pass, and coverage renders a path into a separate mask.
 */
#include "art/BoardPixels.h"

#include "art/BoardNoise.h"

#include <QPainter>

BoardPixels::BoardPixels() : picture(Size, Size, QImage::Format_RGB32) {
    picture.fill(Qt::black);
}

BoardColor BoardPixels::at(int x, int y) const {
    // Does no bounds check, which is why blend tests the coordinates before calling it.
    return BoardColor::fromRgb(reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x]);
}

void BoardPixels::set(int x, int y, const BoardColor& colour) {
    if (x < 0 || y < 0 || x >= Size || y >= Size)
        return;
    reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = colour.rgb();
}

void BoardPixels::blend(int x, int y, const BoardColor& colour, double alpha) {
    if (x < 0 || y < 0 || x >= Size || y >= Size)
        return;
    set(x, y, at(x, y).mix(colour, alpha));
}

void BoardPixels::addGrain(std::uint32_t seed, double fine, double drift) {
    const BoardNoise noise(seed);
    shade([&](int x, int y, BoardColor c) {
        // One value for all three channels, so the grain changes brightness by up to fine levels
        // but not hue.
        const double grain = (noise.hash(x, y) - 0.5) * 2 * fine;
        const double dr = (noise.value(x / 37.0, y / 37.0) - 0.5) * 2 * drift;
        // Red and blue drift separately while green stays put, which shifts the tint slowly.
        const double db = (noise.value(x / 41.0 + 50, y / 41.0) - 0.5) * 2 * drift;
        return BoardColor{c.r + grain + dr, c.g + grain, c.b + grain + db};
    });
}

QImage BoardPixels::coverage(const QPainterPath& path) {
    QImage mask(Size, Size, QImage::Format_Alpha8);
    // A new QImage has uninitialised pixels, so it must be cleared before painting.
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 255));
    painter.drawPath(path);
    return mask;
}
