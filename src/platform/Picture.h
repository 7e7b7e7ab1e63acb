#pragma once
// A decoded picture with per-pixel alpha (premultiplied ARGB), the stand-in
// for the imaging library: JPEG through libjpeg, TIFF with an associated alpha
// sample through libtiff, GIF with its transparent colour through giflib.
// An undecodable or missing input gives an empty picture that draws nothing.
#include "platform/Canvas.h"

#include <QByteArray>
#include <QImage>

enum class PictureFormat { Jpeg, Tiff, Gif };

class Picture {
public:
    Picture() = default;
    explicit Picture(const QImage& image); // converted to premultiplied ARGB

    static Picture decode(const QByteArray& bytes, PictureFormat format);

    bool isEmpty() const { return image_.isNull(); }
    int width() const { return image_.isNull() ? 0 : image_.width(); }
    int height() const { return image_.isNull() ? 0 : image_.height(); }

    // Draws at its own size with its top-left corner at (x, y), source over
    // the canvas: transparent pixels leave the canvas unchanged, opaque ones
    // replace it, partly transparent ones blend. Clipped to the canvas.
    void drawAt(Canvas& canvas, int x, int y) const;
    // Turns the picture upside down in place.
    void flip();
    // The picture over black, as a canvas of its size (empty for an empty picture).
    Canvas toCanvas() const;

    const QImage& image() const { return image_; }

private:
    QImage image_; // Format_ARGB32_Premultiplied
};
