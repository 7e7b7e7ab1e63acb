/*
 * Decodes JPEG, TIFF and GIF bytes held in memory into premultiplied ARGB images, and draws, flips
 * or copies the result. Picture::decode picks one decoder by the format its caller names. Each
 * decoder gives its library the bytes through a memory source, checks the claimed size before
 * allocating the picture, and turns a reported failure into a null image, which Picture treats as
 * empty. The drawing code relies on 32-bit pixels whose colour channels do not exceed their alpha.
 */
#include "platform/Picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>
#include <jerror.h>
#include <jpeglib.h>
#include <tiffio.h>

namespace {

// The alpha byte of a 0xAARRGGBB pixel at 255.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Far beyond any picture of the game; a header claiming more is garbage and
// must not make us allocate gigabytes.
constexpr long long kMaxSide = 16384;
// 2^26 is 67,108,864 pixels, or 256 MiB at four bytes each: 8192 × 8192 just passes, 16384 × 4097
// does not.
constexpr long long kMaxPixels = 1LL << 26;

bool isSaneSize(long long width, long long height) {
    // The sides are tested before the product, so the multiplication never sees more than 16384 ×
    // 16384 and cannot overflow.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

QImage blankPicture(int width, int height) {
    // QImage is null when its memory cannot be had, so callers must test the result. The zero fill
    // means fully transparent, which GIF decoding relies on for pixels it never writes.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(0);
    return image;
}

std::uint32_t* pixelRow(QImage& image, int y) {
    return reinterpret_cast<std::uint32_t*>(image.scanLine(y));
}

// ---- JPEG -------------------------------------------------------------------
// libjpeg reports fatal errors by calling error_exit, which must not return:
// we jump back to the function that called into the library. Those functions
// hold no objects with destructors, so the jump skips no cleanup.

struct JpegErrors {
    jpeg_error_mgr manager; // first, so that the library's pointer is ours too
    // Armed anew by each function that calls into the library, because a jump target dies when the
    // function that set it returns.
    std::jmp_buf jump;
    // Once set it stays set, so one check after the last library call covers the whole decode.
    bool truncated;
};

struct JpegDecoder {
    jpeg_decompress_struct info;
    JpegErrors errors;
};

JpegErrors& jpegErrors(j_common_ptr info) {
    return *reinterpret_cast<JpegErrors*>(info->err);
}

[[noreturn]] void jpegErrorExit(j_common_ptr info) {
    // The value 1 makes setjmp return non-zero, so startJpeg or readJpegRows, whichever armed the
    // jump last, returns false.
    std::longjmp(jpegErrors(info).jump, 1);
}

void jpegEmitMessage(j_common_ptr info, int level) {
    // Warnings are silent, except that running out of data is a failure: the
    // library would otherwise pad the picture with grey.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        jpegErrors(info).truncated = true;
}

// Empty so that the library does not print its messages to stderr.
void jpegOutputMessage(j_common_ptr) {}

bool startJpeg(JpegDecoder& decoder, const QByteArray& bytes) {
    if (setjmp(decoder.errors.jump))
        return false;
    jpeg_create_decompress(&decoder.info);
    // The library reads straight from bytes without copying, so they must stay alive and unchanged
    // until the decoder is destroyed.
    jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&decoder.info, TRUE) != JPEG_HEADER_OK)
        return false;
    // This has to come before jpeg_start_decompress, which allocates working memory in proportion
    // to the claimed size.
    if (!isSaneSize(decoder.info.image_width, decoder.info.image_height))
        return false;
    // Must be set after the header is read, since reading it chooses a default, and before
    // decompression starts. A conversion the library cannot do ends in jpegErrorExit.
    decoder.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder.info);
    // Starting a file of several scans already reads all of them, so truncated may be set before
    // the first row is asked for.
    return decoder.info.output_components == 3 && !decoder.errors.truncated &&
           isSaneSize(decoder.info.output_width, decoder.info.output_height);
}

bool readJpegRows(JpegDecoder& decoder, QImage& image) {
    if (setjmp(decoder.errors.jump))
        return false;
    jpeg_decompress_struct& info = decoder.info;
    // The row buffer belongs to the library's image pool, so it needs no release here, even when a
    // jump leaves this function early.
    JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * 3, 1);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
        const int y = int(info.output_scanline);
        if (jpeg_read_scanlines(&info, line, 1) != 1)
            return false;
        std::uint32_t* out = pixelRow(image, y);
        const JSAMPLE* in = line[0];
        // Three bytes 10 20 30 (hex) become the pixel 0xFF102030.
        for (JDIMENSION x = 0; x < info.output_width; ++x, in += 3)
            out[x] = kOpaque | (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
    }
    // Finishing reads on to the end marker and may itself run out of data, so truncated is looked
    // at only afterwards.
    jpeg_finish_decompress(&info);
    return !decoder.errors.truncated;
}

QImage decodeJpeg(const QByteArray& bytes) {
    JpegDecoder decoder{};
    decoder.info.err = jpeg_std_error(&decoder.errors.manager);
    decoder.errors.manager.error_exit = jpegErrorExit;
    decoder.errors.manager.emit_message = jpegEmitMessage;
    decoder.errors.manager.output_message = jpegOutputMessage;

    // The image lives here and not in the two helpers, since a jump out of them would skip its
    // destructor.
    QImage image;
    if (startJpeg(decoder, bytes)) {
        image = blankPicture(int(decoder.info.output_width), int(decoder.info.output_height));
        if (!image.isNull() && !readJpegRows(decoder, image))
            image = QImage();
    }
    // Reached on success and on failure alike; it frees everything the library allocated,
    // including the row buffer.
    jpeg_destroy_decompress(&decoder.info);
    return image;
}

// ---- TIFF -------------------------------------------------------------------

struct MemoryFile {
    // Only a reference: the caller's bytes must outlive every use of this source.
    const QByteArray& bytes;
    // May lie beyond the end after a seek; tiffRead then finds nothing available.
    long long position = 0;
    bool failed = false; // an error was reported while reading
};

MemoryFile& memoryFile(thandle_t handle) {
    return *static_cast<MemoryFile*>(handle);
}

tmsize_t tiffRead(thandle_t handle, void* buffer, tmsize_t size) {
    MemoryFile& file = memoryFile(handle);
    // With 8 bytes and position 10 the difference is -2, which becomes 0. A request past the end
    // gives a short count, and libtiff treats that as a read error.
    const long long available = std::max<long long>(0, file.bytes.size() - file.position);
    const long long count = std::clamp<long long>(size, 0, available);
    if (count > 0)
        std::memcpy(buffer, file.bytes.constData() + file.position, size_t(count));
    file.position += count;
    return tmsize_t(count);
}

tmsize_t tiffWrite(thandle_t, void*, tmsize_t) {
    // The source is read-only, so each write is reported as failed.
    return -1;
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence) {
    MemoryFile& file = memoryFile(handle);
    // Relative offsets arrive as unsigned wrap-arounds of negative values.
    const auto delta = static_cast<long long>(offset);
    // SEEK_SET keeps base at 0. For SEEK_CUR, an offset of 2^64 - 4 has become a delta of -4, so
    // position 10 moves to 6.
    long long base = 0;
    if (whence == SEEK_CUR)
        base = file.position;
    else if (whence == SEEK_END)
        base = file.bytes.size();
    else if (whence != SEEK_SET)
        return toff_t(-1);
    // An absolute offset cannot be negative, so a huge one is refused rather than read as a
    // wrap-around.
    if (whence == SEEK_SET && offset > toff_t(INT64_MAX / 2))
        return toff_t(-1);
    // The first test keeps the sum from overflowing, the second keeps the position from going
    // below zero.
    if ((delta > 0 && base > INT64_MAX / 2 - delta) || base + delta < 0)
        return toff_t(-1);
    file.position = base + delta;
    return toff_t(file.position);
}

int tiffClose(thandle_t) {
    // Zero means success; the bytes belong to the caller, so there is nothing to release.
    return 0;
}
toff_t tiffSize(thandle_t handle) {
    return toff_t(memoryFile(handle).bytes.size());
}
int tiffMap(thandle_t, void**, toff_t*) {
    // Zero says that no mapping is available, which leaves libtiff with the read callback.
    return 0;
}
void tiffUnmap(thandle_t, void*, toff_t) {}

int tiffError(TIFF*, void* user, const char*, const char*, va_list) {
    // libtiff can report an error and still carry on. The flag lets decodeTiff reject such a
    // picture instead of showing it half read.
    memoryFile(user).failed = true;
    return 1; // handled: nothing reaches the default handler that prints
}

int tiffWarning(TIFF*, void*, const char*, const char*, va_list) {
    // Non-zero keeps the default handler quiet; failed is left alone, so a file that only causes
    // warnings still decodes.
    return 1;
}

struct TiffOptionsFree {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};
struct TiffClose {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// libtiff hands back packed ABGR (red in the low byte), already premultiplied
// for associated alpha. Colour above alpha would be invalid premultiplied data.
void abgrToPremultipliedArgb(QImage& image) {
    // For example 0x80FF4020 has alpha 0x80, blue 0xFF, green 0x40 and red 0x20. Blue is cut down
    // to 0x80 and the result is 0x80204080.
    for (int y = 0; y < image.height(); ++y) {
        std::uint32_t* row = pixelRow(image, y);
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            const std::uint32_t r = std::min(p & 0xFF, a);
            const std::uint32_t g = std::min((p >> 8) & 0xFF, a);
            const std::uint32_t b = std::min((p >> 16) & 0xFF, a);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

QImage decodeTiff(const QByteArray& bytes) {
    // Declared before options and tiff so that it is destroyed after them: closing the TIFF may
    // still use its handle.
    MemoryFile file{bytes};
    std::unique_ptr<TIFFOpenOptions, TiffOptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options)
        return {};
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), tiffError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), tiffWarning, &file);
    // Caps any single allocation by libtiff at 256 MiB, whatever size a tag claims.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(kMaxPixels * 4));
    // "m": read through our callbacks rather than a mapping.
    std::unique_ptr<TIFF, TiffClose> tiff(
        TIFFClientOpenExt("picture", "rm", &file, tiffRead, tiffWrite, tiffSeek, tiffClose,
                          tiffSize, tiffMap, tiffUnmap, options.get()));
    if (!tiff || file.failed)
        return {};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) || !isSaneSize(width, height))
        return {};
    char message[1024] = {};
    // Asks whether libtiff can turn this kind of TIFF into RGBA at all; the reason it writes into
    // message is not used.
    if (!TIFFRGBAImageOK(tiff.get(), message))
        return {};
    QImage image = blankPicture(int(width), int(height));
    // libtiff fills one unbroken width × height array, so the image's rows must have no padding
    // between them.
    if (image.isNull() || image.bytesPerLine() != qsizetype(width) * 4)
        return {};
    auto* raster = reinterpret_cast<std::uint32_t*>(image.bits());
    // The orientation puts the top row first, as QImage expects, and the final 1 makes libtiff
    // stop at the first error.
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster, ORIENTATION_TOPLEFT, 1) ||
        file.failed)
        return {};
    abgrToPremultipliedArgb(image);
    return image;
}

// ---- GIF --------------------------------------------------------------------

struct GifSource {
    const QByteArray& bytes;
    // Stays between 0 and the size, because gifRead advances it only by what it copied.
    qsizetype position = 0;
};

int gifRead(GifFileType* gif, GifByteType* buffer, int size) {
    auto& source = *static_cast<GifSource*>(gif->UserData);
    // Near the end this gives fewer bytes than asked for, which giflib takes as a failed read.
    const qsizetype count = std::clamp<qsizetype>(size, 0, source.bytes.size() - source.position);
    if (count > 0)
        std::memcpy(buffer, source.bytes.constData() + source.position, size_t(count));
    source.position += count;
    return int(count);
}

struct GifClose {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifClose>;

// Start and step of the four interlace passes. A frame of 10 rows is stored as 0, 8, then 4, then
// 2, 6, then 1, 3, 5, 7, 9.
constexpr int kInterlaceStart[] = {0, 4, 2, 1};
constexpr int kInterlaceStep[] = {8, 8, 4, 2};

// The rows of the frame in the order the file stores them.
std::vector<int> frameRowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kInterlaceStart[pass]; y < height; y += kInterlaceStep[pass])
            order.push_back(y);
    return order;
}

void putGifRow(QImage& image, int y, int left, const std::vector<GifPixelType>& line,
               const ColorMapObject& colours, int transparent) {
    // A frame may reach beyond the logical screen: rows below it are dropped here, and pixels to
    // its right are cut off by count.
    if (y < 0 || y >= image.height())
        return;
    std::uint32_t* row = pixelRow(image, y);
    const int count = std::min<int>(int(line.size()), image.width() - left);
    for (int x = 0; x < count; ++x) {
        // The second test below also keeps a damaged file from reading past the end of the colour
        // table.
        const int index = line[size_t(x)];
        if (index == transparent || index >= colours.ColorCount)
            continue; // stays transparent
        const GifColorType& c = colours.Colors[index];
        row[left + x] =
            kOpaque | (std::uint32_t(c.Red) << 16) | (std::uint32_t(c.Green) << 8) | c.Blue;
    }
}

QImage readGifFrame(GifFileType* gif, int transparent) {
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return {};
    const GifImageDesc& frame = gif->Image;
    // A frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours || !colours->Colors || !isSaneSize(frame.Width, frame.Height) || frame.Left < 0 ||
        frame.Top < 0)
        return {};
    long long width = gif->SWidth;
    long long height = gif->SHeight;
    if (width <= 0 || height <= 0) { // no logical screen: the frame is the picture
        width = (long long)frame.Left + frame.Width;
        height = (long long)frame.Top + frame.Height;
    }
    if (!isSaneSize(width, height))
        return {};
    QImage image = blankPicture(int(width), int(height));
    if (image.isNull())
        return {};
    std::vector<GifPixelType> line(size_t(frame.Width));
    // The pixel data is one sequential compressed stream, so each row has to be read in stored
    // order, even when it falls outside the picture.
    for (const int y : frameRowOrder(frame.Height, frame.Interlace)) {
        // One unreadable row discards the whole picture, rows already drawn included.
        if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
            return {};
        if (frame.Left < width)
            putGifRow(image, frame.Top + y, frame.Left, line, *colours, transparent);
    }
    return image;
}

// The transparent index of a graphic control extension, or -1.
int skipExtension(GifFileType* gif, int transparent, bool& ok) {
    int code = 0;
    GifByteType* block = nullptr;
    // The extension has to be consumed to its end, whatever its kind, before the next record can
    // be read.
    ok = DGifGetExtension(gif, &code, &block) != GIF_ERROR;
    if (ok && code == GRAPHICS_EXT_FUNC_CODE && block) {
        GraphicsControlBlock control{};
        // The first byte of a block is its length and the data follows. If the block is not a
        // valid graphic control, the index passed in is kept.
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
    }
    // giflib sets block to null at the terminator, which ends the loop.
    while (ok && block)
        ok = DGifGetExtensionNext(gif, &block) != GIF_ERROR;
    return transparent;
}

QImage decodeGif(const QByteArray& bytes) {
    GifSource source{bytes};
    int error = 0;
    GifFile gif(DGifOpen(&source, gifRead, &error));
    if (!gif)
        return {};
    // This is -1, which no pixel index equals, so without a graphic control extension nothing is
    // left out as transparent.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
            return {};
        if (record == IMAGE_DESC_RECORD_TYPE)
            return readGifFrame(gif.get(), transparent); // the first frame is the picture
        if (record != EXTENSION_RECORD_TYPE)
            return {}; // the trailer before any image, or nonsense
        bool ok = false;
        // The index is carried from one extension to the next, so the last graphic control before
        // the frame is the one that applies.
        transparent = skipExtension(gif.get(), transparent, ok);
        if (!ok)
            return {};
    }
}

// ---- drawing ----------------------------------------------------------------

// Premultiplied source over an opaque destination pixel.
inline std::uint32_t sourceOver(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t inverse = 255 - (s >> 24);
    const auto channel = [&](int shift) {
        const std::uint32_t sc = (s >> shift) & 0xFF;
        const std::uint32_t dc = (d >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value. Source 0x80400000 over white has inverse 127:
        // red is 64 + 127 = 191, green and blue are 127. The limit of 255 matters only if a source
        // colour exceeds its alpha.
        return std::min<std::uint32_t>(255, sc + (dc * inverse + 127) / 255) << shift;
    };
    return kOpaque | channel(16) | channel(8) | channel(0);
}

} // namespace

Picture::Picture(const QImage& image) {
    // A null image leaves the picture empty; anything else is converted so that the pixel loops
    // below can read it as 32-bit rows.
    if (!image.isNull())
        image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Picture Picture::decode(const QByteArray& bytes, PictureFormat format) {
    if (bytes.isEmpty())
        return {};
    Picture picture;
    // The format is taken on the caller's word and not detected from the bytes; a wrong one makes
    // the decoder fail and leaves the picture empty.
    switch (format) {
    case PictureFormat::Jpeg:
        picture.image_ = decodeJpeg(bytes);
        break;
    case PictureFormat::Tiff:
        picture.image_ = decodeTiff(bytes);
        break;
    case PictureFormat::Gif:
        picture.image_ = decodeGif(bytes);
        break;
    }
    return picture;
}

void Picture::drawAt(Canvas& canvas, int x, int y) const {
    if (isEmpty() || canvas.isEmpty())
        return;
    // The sums use long long because x + width() could overflow an int. With x = -5, width 20 and
    // a canvas 10 wide, columns 0 to 9 are drawn from source columns 5 to 14.
    const long long left = std::max<long long>(x, 0);
    const long long right = std::min<long long>((long long)x + width(), canvas.width());
    const long long top = std::max<long long>(y, 0);
    const long long bottom = std::min<long long>((long long)y + height(), canvas.height());
    if (left >= right || top >= bottom)
        return;
    for (long long cy = top; cy < bottom; ++cy) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(int(cy - y)));
        std::uint32_t* dst = canvas.row(int(cy));
        for (long long cx = left; cx < right; ++cx) {
            const std::uint32_t s = src[cx - x];
            const std::uint32_t alpha = s >> 24;
            // An opaque source pixel already has the form the canvas needs, so it is copied
            // without blending.
            if (alpha == 255)
                dst[cx] = s;
            else if (alpha != 0)
                dst[cx] = sourceOver(s, dst[cx]);
        }
    }
}

void Picture::flip() {
    if (isEmpty())
        return;
    const qsizetype rowBytes = image_.bytesPerLine();
    // Swaps rows from the outside in; with an odd height the middle row stays put. scanLine
    // detaches shared pixel data first, so other copies of the image keep their orientation.
    for (int top = 0, bottom = height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image_.scanLine(top), image_.scanLine(top) + rowBytes,
                         image_.scanLine(bottom));
}

Canvas Picture::toCanvas() const {
    if (isEmpty())
        return {};
    Canvas canvas(width(), height());
    // An empty canvas has no rows to write to.
    if (canvas.isEmpty())
        return canvas;
    for (int y = 0; y < height(); ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
        std::uint32_t* dst = canvas.row(y);
        for (int x = 0; x < width(); ++x)
            dst[x] = src[x] | kOpaque; // premultiplied colour is the colour over black
    }
    return canvas;
}
