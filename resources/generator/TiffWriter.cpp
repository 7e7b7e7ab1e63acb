/*
 * Writes a picture as a TIFF into memory. libtiff does its file access through a set of callbacks
 * that work on a byte vector with a current position, and encode sets the tags, then hands over
 * the rows from top to bottom. The bytes are complete only once the TIFF handle is closed.
 */
#include "TiffWriter.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <tiffio.h>
#include <vector>

namespace {

// libtiff writes through these callbacks into a growing buffer.
struct MemoryFile {
    std::vector<char> bytes;
    // May lie past the end after a seek; the next write then fills the gap with zeros.
    toff_t position = 0;
};

tsize_t readNothing(thandle_t, tdata_t, tsize_t) {
    return 0;
}

tsize_t writeBytes(thandle_t handle, tdata_t data, tsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    const size_t end = size_t(file->position) + size_t(size);
    // Grows only when the write passes the end, because libtiff also goes back to patch earlier
    // bytes: 8 bytes at position 4 of 10 give a length of 12.
    if (file->bytes.size() < end)
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, data, size_t(size));
    file->position = end;
    return size;
}

toff_t seekTo(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (whence == SEEK_CUR)
        offset += file->position;
    else if (whence == SEEK_END)
        offset += file->bytes.size();
    file->position = offset;
    return offset;
}

// Nothing to release, as the MemoryFile belongs to encode.
int closeNothing(thandle_t) {
    return 0;
}
toff_t sizeOf(thandle_t handle) {
    return static_cast<MemoryFile*>(handle)->bytes.size();
}
// Returning 0 tells libtiff that the file cannot be mapped.
int mapNothing(thandle_t, tdata_t*, toff_t*) {
    return 0;
}
void unmapNothing(thandle_t, tdata_t, toff_t) {}

struct CloseTiff {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

} // namespace

QByteArray TiffWriter::encode(const QImage& image) {
    // The premultiplied format matches the associated alpha declared in the tags.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    MemoryFile file;
    {
        // The inner scope closes the handle, which writes out pending data and the directory,
        // before the bytes are copied below.
        std::unique_ptr<TIFF, CloseTiff> tiff(TIFFClientOpen("picture", "wl", &file, readNothing,
                                                             writeBytes, seekTo, closeNothing,
                                                             sizeOf, mapNothing, unmapNothing));
        if (!tiff)
            return {};
        TIFF* t = tiff.get();
        const uint16_t extra[] = {EXTRASAMPLE_ASSOCALPHA};
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(argb.width()));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(argb.height()));
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 4);
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        // The default depends on the size of a row, so width, samples and bits are set first.
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
        std::vector<uint8_t> row(size_t(argb.width()) * 4);
        for (int y = 0; y < argb.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb p = pixels[x];
                uint8_t* out = row.data() + size_t(x) * 4;
                // Taking the channels out one by one gives R, G, B, A in memory on either byte
                // order.
                out[0] = uint8_t(qRed(p));
                out[1] = uint8_t(qGreen(p));
                out[2] = uint8_t(qBlue(p));
                out[3] = uint8_t(qAlpha(p));
            }
            if (TIFFWriteScanline(t, row.data(), uint32_t(y), 0) < 0)
                return {};
        }
    }
    return QByteArray(file.bytes.data(), qsizetype(file.bytes.size()));
}
