/*
 * Encodes an indexed picture as a one-image GIF in memory, with giflib handing its output to a
 * callback that appends to a QByteArray. The calls in encode follow the order of the format:
 * screen descriptor with the colour table, graphic control extension, image descriptor, then the
 * rows. A true-colour picture goes through encodeFullTable, which reduces it to indices first.
 */
#include "GifWriter.h"

#include <gif_lib.h>
#include <memory>
#include <vector>

namespace {

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct FreeMap {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

constexpr int kFullTable = 256;
constexpr int kFullTransparent = 255;

} // namespace

QByteArray GifWriter::encode(const IndexedImage& image, int tableSize, int transparentIndex) {
    std::vector<GifColorType> table(size_t(tableSize), GifColorType{0, 0, 0});
    for (size_t i = 0; i < image.palette.size() && i < table.size(); ++i)
        table[i] = {GifByteType(qRed(image.palette[i])), GifByteType(qGreen(image.palette[i])),
                    GifByteType(qBlue(image.palette[i]))};
    // Replaces whatever the palette put in this slot, so the index must be below tableSize.
    table[size_t(transparentIndex)] = {255, 255, 255};
    // giflib returns null for a count that is not a power of two, and the result is then empty.
    std::unique_ptr<ColorMapObject, FreeMap> map(GifMakeMapObject(tableSize, table.data()));
    if (!map)
        return {};

    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(EGifOpen(&bytes, appendBytes, &error));
    if (!gif)
        return {};
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), image.width, image.height, 8, 0, map.get()) != GIF_OK)
        return {};
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
        return {};
    if (EGifPutImageDesc(gif.get(), 0, 0, image.width, image.height, false, nullptr) != GIF_OK)
        return {};
    std::vector<GifPixelType> row(size_t(image.width));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            row[size_t(x)] = image.indices[size_t(y) * size_t(image.width) + size_t(x)];
        if (EGifPutLine(gif.get(), row.data(), image.width) != GIF_OK)
            return {};
    }
    // Closing appends to bytes, so it has to come before the return; bytes is declared ahead of
    // gif so that it also outlives it on the early returns.
    gif.reset(); // writes the trailer
    return bytes;
}

QByteArray GifWriter::encodeFullTable(const QImage& image) {
    // Colours get indices 0 to 254, which leaves 255 free for transparency.
    const IndexedImage indexed =
        ColourQuantiser::reduce(image, kFullTable - 1, uint8_t(kFullTransparent));
    return encode(indexed, kFullTable, kFullTransparent);
}
