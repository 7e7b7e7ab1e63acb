// Weak stand-in board pictures:
// each yields to the painted version as soon as that one is compiled in.
#include "art/BoardArt.h"

#include <QPainter>

[[gnu::weak]] QImage BoardArt::paint(int code) {
    if (code < 1 || code > 8)
        return {};
    QImage image(336, 336, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 336, 336);
    gradient.setColorAt(0, QColor::fromHsv(code * 40, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv(code * 40 + 120, 200, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 2));
    for (int i = 0; i < 336; i += 21)
        painter.drawEllipse(QPoint(168, 168), i, i / 2 + code * 3);
    return image;
}
