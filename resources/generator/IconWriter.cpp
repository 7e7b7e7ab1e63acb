/*
 * Builds an icon file in memory from square pictures. Every picture is first turned into a bitmap
 * with its mask, because the directory in front needs the byte length of each one to work out the
 * offsets. Pictures of 8 bits go through the quantiser, the others keep their full colour and
 * alpha.
 */
#include "IconWriter.h"

#include "ByteSink.h"
#include "ColourQuantiser.h"

namespace {

constexpr int kDirectoryBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kPaletteEntries = 256;
constexpr uint8_t kNoColour = 255;

// Rounds a row up to whole 32-bit words: 17 pixels at 8 bits are 136 bits, so 5 words or 20 bytes.
int rowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void writeInfoHeader(ByteSink& out, int size, int bitsPerPixel) {
    // Counts colour and mask rows but no palette: size 16 at 8 bits gives (16 + 4) * 16 = 320.
    const int imageBytes = (rowBytes(size, bitsPerPixel) + rowBytes(size, 1)) * size;
    out.u32(40);
    out.i32(size);
    out.i32(size * 2); // colour rows and mask rows
    out.u16(1);
    out.u16(uint16_t(bitsPerPixel));
    out.u32(0);
    out.u32(uint32_t(imageBytes));
    out.i32(0);
    out.i32(0);
    out.u32(0);
    out.u32(0);
}

// 1 where the pixel is transparent, bottom-up.
void writeMask(ByteSink& out, const QImage& argb) {
    const int size = argb.width();
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes(size, 1), '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(argb.pixel(x, y)) < 128)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out.bytes(row);
    }
}

QByteArray paletteImage(const QImage& argb) {
    const int size = argb.width();
    // Entry 0 stays black for the transparent pixels, so that the screen shows
    // through unchanged where the mask lets it.
    const IndexedImage indexed = ColourQuantiser::reduce(argb, kPaletteEntries - 1, kNoColour);
    ByteSink out;
    writeInfoHeader(out, size, 8);
    for (int i = 0; i < kPaletteEntries; ++i) {
        // The palette moves up by one, so its colour 0 lands in entry 1; entries beyond it are
        // black.
        const QRgb c =
            i >= 1 && i <= int(indexed.palette.size()) ? indexed.palette[size_t(i - 1)] : 0;
        out.u8(uint8_t(qBlue(c)));
        out.u8(uint8_t(qGreen(c)));
        out.u8(uint8_t(qRed(c)));
        out.u8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes(size, 8), '\0');
        for (int x = 0; x < size; ++x) {
            const uint8_t index = indexed.indices[size_t(y) * size_t(size) + size_t(x)];
            // Follows the shift of the table: index 254 becomes 255, which still fits a byte.
            row[x] = char(index == kNoColour ? 0 : index + 1);
        }
        out.bytes(row);
    }
    writeMask(out, argb);
    return out.data();
}

QByteArray trueColourImage(const QImage& argb) {
    const int size = argb.width();
    ByteSink out;
    writeInfoHeader(out, size, 32);
    for (int y = size - 1; y >= 0; --y) {
        // Reading pixels as QRgb relies on the 32-bit format that encode converts to.
        const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            out.u8(uint8_t(qBlue(pixels[x])));
            out.u8(uint8_t(qGreen(pixels[x])));
            out.u8(uint8_t(qRed(pixels[x])));
            out.u8(uint8_t(qAlpha(pixels[x])));
        }
    }
    // Needed even with an alpha channel, since the header counts the mask rows in its height and
    // size.
    writeMask(out, argb);
    return out.data();
}

} // namespace

QByteArray IconWriter::encode(const std::vector<IconEntry>& entries) {
    std::vector<QByteArray> images;
    for (const IconEntry& entry : entries) {
        const QImage argb = entry.image.convertToFormat(QImage::Format_ARGB32);
        images.push_back(entry.bitsPerPixel == 8 ? paletteImage(argb) : trueColourImage(argb));
    }
    ByteSink out;
    out.u16(0);
    out.u16(1); // icon
    out.u16(uint16_t(entries.size()));
    // The first image follows the directory: with two entries it starts at 6 + 2 * 16 = 38.
    uint32_t offset = uint32_t(kDirectoryBytes + kEntryBytes * int(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const int size = entries[i].image.width();
        // The field is one byte wide, and 0 stands for 256.
        out.u8(uint8_t(size >= 256 ? 0 : size));
        out.u8(uint8_t(size >= 256 ? 0 : size));
        out.u8(0); // colour count: 0 for 256 colours and more
        out.u8(0);
        out.u16(1);
        out.u16(uint16_t(entries[i].bitsPerPixel));
        out.u32(uint32_t(images[i].size()));
        out.u32(offset);
        offset += uint32_t(images[i].size());
    }
    // Must keep the order of the directory loop, or the offsets point at the wrong images.
    for (const QByteArray& image : images)
        out.bytes(image);
    return out.data();
}
