/*
 * Turns images and palette specs into JPEG, TIFF and GIF bytes held in memory. Each encoder
 * reaches memory by its library's own route: libjpeg allocates a buffer and hands it over, libtiff
 * works on a GrowingFile through client callbacks, and giflib appends to a QByteArray through a
 * write callback. In all three the bytes are complete only after the finishing or closing call, so
 * they are returned after it.
 */
#include "TestEncoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <gif_lib.h>
#include <jpeglib.h>
#include <tiffio.h>

QByteArray TestEncoder::jpeg(const QImage& source, int quality) {
    // RGB888 gives three bytes a pixel in red, green, blue order, matching the component count and
    // colour space set below.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer makes the library allocate one with malloc. The pointer and size
    // are final only after jpeg_finish_compress, and freeing the buffer is left to the caller.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. They also set a quality, so the
    // caller's quality has to come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library's row type is not const, though compression only reads it. Writing a row
        // advances next_scanline, which ends the loop.
        auto* row = const_cast<JSAMPLE*>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

namespace {

// A seekable file in memory. The position may stand anywhere, and a write that runs past the end
// grows the bytes.
struct GrowingFile {
    QByteArray bytes;
    long long position = 0;
};

GrowingFile& growing(thandle_t handle) {
    return *static_cast<GrowingFile*>(handle);
}

tmsize_t fileRead(thandle_t handle, void* buffer, tmsize_t size) {
    GrowingFile& file = growing(handle);
    // Reads stop at the end: with 10 bytes and position 8, a request for 4 returns 2. At or beyond
    // the end the count is 0.
    const long long count = std::clamp<long long>(file.bytes.size() - file.position, 0, size);
    std::memcpy(buffer, file.bytes.constData() + file.position, size_t(count));
    file.position += count;
    return tmsize_t(count);
}

tmsize_t fileWrite(thandle_t handle, void* buffer, tmsize_t size) {
    GrowingFile& file = growing(handle);
    // Grows only when needed: 8 bytes, position 6 and a write of 4 make 10 bytes. A write inside
    // the file overwrites in place, which libtiff needs to patch the directory offset in its
    // header.
    if (file.position + size > file.bytes.size())
        file.bytes.resize(qsizetype(file.position + size));
    std::memcpy(file.bytes.data() + file.position, buffer, size_t(size));
    file.position += size;
    return size;
}

toff_t fileSeek(thandle_t handle, toff_t offset, int whence) {
    GrowingFile& file = growing(handle);
    const long long base = whence == SEEK_CUR   ? file.position
                           : whence == SEEK_END ? file.bytes.size()
                                                : 0;
    // The offset type is unsigned, so the cast restores a negative step from the current position
    // or the end.
    file.position = base + static_cast<long long>(offset);
    return toff_t(file.position);
}

// Nothing to release: the GrowingFile is a local of tiff(), which still reads its bytes after
// TIFFClose.
int fileClose(thandle_t) {
    return 0;
}
toff_t fileSize(thandle_t handle) {
    return toff_t(growing(handle).bytes.size());
}
// Zero tells libtiff that the file cannot be mapped, so it uses the read callback and has nothing
// to unmap.
int fileMap(thandle_t, void**, toff_t*) {
    return 0;
}
void fileUnmap(thandle_t, void*, toff_t) {}

int gifWrite(GifFileType* gif, const GifByteType* data, int size) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size);
    // giflib takes a count other than the one asked for as a failed write.
    return size;
}

} // namespace

QByteArray TestEncoder::tiff(const QImage& source) {
    // Premultiplied pixels match the associated alpha declared in the extra sample tag.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    GrowingFile file;
    TIFF* tiff = TIFFClientOpen("test", "w", &file, fileRead, fileWrite, fileSeek, fileClose,
                                fileSize, fileMap, fileUnmap);
    if (!tiff)
        return {};
    const std::uint16_t extra[] = {EXTRASAMPLE_ASSOCALPHA};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, std::uint32_t(image.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, std::uint32_t(image.height()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // Two rows a strip spread even small images over several strips: five rows make three.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 2);
    std::vector<std::uint8_t> row(size_t(image.width()) * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A QRgb is one integer whose byte order depends on the machine, so the channels are
            // placed one by one. Pixel 2 fills bytes 8 to 11.
            row[size_t(x) * 4 + 0] = std::uint8_t(qRed(pixels[x]));
            row[size_t(x) * 4 + 1] = std::uint8_t(qGreen(pixels[x]));
            row[size_t(x) * 4 + 2] = std::uint8_t(qBlue(pixels[x]));
            row[size_t(x) * 4 + 3] = std::uint8_t(qAlpha(pixels[x]));
        }
        TIFFWriteScanline(tiff, row.data(), std::uint32_t(y), 0);
    }
    // Closing writes out what is still buffered and the image directory.
    TIFFClose(tiff);
    return file.bytes;
}

QByteArray TestEncoder::gif(const GifSpec& gifLayout) {
    std::vector<GifColorType> colours;
    for (const QRgb c : gifLayout.palette)
        colours.push_back({GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
    // giflib copies the colours and gives a null map when their count is not a power of two.
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, gifWrite, &error);
    // The graphic control extension belongs to GIF89a, which true selects.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, gifLayout.width, gifLayout.height, 8, 0, map);
    // Index 0 is a valid transparent colour, so only negatives mean none. The extension applies to
    // the image after it and must precede the image descriptor.
    if (gifLayout.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.DelayTime = 0;
        control.TransparentColor = gifLayout.transparentIndex;
        GifByteType extension[4] = {};
        const size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
    }
    EGifPutImageDesc(gif, 0, 0, gifLayout.width, gifLayout.height, gifLayout.interlaced, nullptr);
    // An interlaced file stores every eighth row first, then the rows between.
    std::vector<int> order;
    // giflib only records the interlace flag; ordering the rows is up to the caller. Ten rows go
    // out as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    if (gifLayout.interlaced) {
        const int start[] = {0, 4, 2, 1};
        const int step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = start[pass]; y < gifLayout.height; y += step[pass])
                order.push_back(y);
    } else {
        for (int y = 0; y < gifLayout.height; ++y)
            order.push_back(y);
    }
    std::vector<GifPixelType> line(size_t(gifLayout.width));
    for (const int y : order) {
        // Row y starts at y x width, so indices must hold width x height entries. The copy gives
        // giflib a line it may modify.
        std::copy_n(gifLayout.indices.begin() + std::ptrdiff_t(y) * gifLayout.width,
                    gifLayout.width, line.begin());
        EGifPutLine(gif, line.data(), gifLayout.width);
    }
    EGifCloseFile(gif, &error);
    // The screen descriptor took its own copy of the map, so this one is freed separately.
    GifFreeMapObject(map);
    return bytes;
}
