/*
 * Asks TileShape about each pixel of the box and paints the answer: covered pixels for the mask,
 * outline pixels for the overlay.
 */
#include "TileShapeArt.h"

#include "puzzle/TileShape.h"

#include <QImage>

Canvas TileShapeArt::mask(TileShapeKind kind, int width, int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.setPixel(x, y,
                            TileShape::covers(kind, width, height, false, x, y) ? kBlack : kWhite);
    return canvas;
}

Picture TileShapeArt::overlay(TileShapeKind kind, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts uninitialised, so this fill is what makes the pixels off the outline
    // transparent.
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (TileShape::onOutline(kind, width, height, false, x, y))
                image.setPixel(x, y, 0xFF000000u);
    return Picture(image);
}
