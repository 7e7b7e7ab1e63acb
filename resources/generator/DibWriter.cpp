/*
 * Lays out a bitmap as a 40-byte header, a two-entry palette for the 1-bit form only, and then the
 * pixel rows from the bottom up. No bitmap file header is put in front. Header and rows take their
 * stride from the same function, so the stated image size matches the bytes written.
 */
#include "DibWriter.h"

#include "ByteSink.h"

namespace {

constexpr int kHeaderBytes = 40;

// Rows are padded to whole 4-byte units: 5 pixels at 24 bits need 15 bytes and take 16.
int rowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void writeHeader(ByteSink& out, int width, int height, int bitsPerPixel) {
    out.u32(kHeaderBytes);
    out.i32(width);
    out.i32(height); // positive: bottom-up
    out.u16(1);      // planes
    out.u16(uint16_t(bitsPerPixel));
    out.u32(0); // BI_RGB
    out.u32(uint32_t(rowBytes(width, bitsPerPixel) * height));
    out.i32(0); // pixels per metre, unknown
    out.i32(0);
    out.u32(0); // colours used: all the depth allows
    out.u32(0); // colours important: all
}

} // namespace

QByteArray DibWriter::monochrome(int width, int height,
                                 const std::function<bool(int, int)>& isBlack) {
    ByteSink out;
    writeHeader(out, width, height, 1);
    out.u32(0x00000000); // entry 0 black
    out.u32(0x00FFFFFF); // entry 1 white
    const int stride = rowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        // Zero bits mean black, so only white pixels are set, leftmost in the highest bit: x = 10
        // sets 0x20 in byte 1.
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x)
            if (!isBlack(x, y))
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out.bytes(row);
    }
    return out.data();
}

QByteArray DibWriter::trueColour(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    ByteSink out;
    writeHeader(out, width, height, 24);
    const int stride = rowBytes(width, 24);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // The format stores blue first, then green and red.
            row[x * 3] = char(qBlue(pixels[x]));
            row[x * 3 + 1] = char(qGreen(pixels[x]));
            row[x * 3 + 2] = char(qRed(pixels[x]));
        }
        out.bytes(row);
    }
    return out.data();
}
