/*
 * Compresses a picture to JPEG in memory by feeding libjpeg one RGB row at a time. A small owner
 * class ties the compressor's lifetime to the scope.
 */
#include "JpegWriter.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <memory>

namespace {

struct FreeBuffer {
    void operator()(unsigned char* p) const { std::free(p); }
};

// Not copyable, because info_ holds a pointer to errors_ in the same object. The standard error
// handler ends the process on a fatal error, so encode has no failure result.
class Compressor {
  public:
    Compressor() {
        info_.err = jpeg_std_error(&errors_);
        jpeg_create_compress(&info_);
    }
    ~Compressor() { jpeg_destroy_compress(&info_); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    jpeg_compress_struct* operator->() { return &info_; }
    jpeg_compress_struct* get() { return &info_; }

  private:
    jpeg_error_mgr errors_{};
    jpeg_compress_struct info_{};
};

} // namespace

QByteArray JpegWriter::encode(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Compressor jpeg;
    unsigned char* raw = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(jpeg.get(), &raw, &size);
    jpeg->image_width = JDIMENSION(rgb.width());
    jpeg->image_height = JDIMENSION(rgb.height());
    jpeg->input_components = 3;
    jpeg->in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set before; it also resets the tables, so quality comes
    // after.
    jpeg_set_defaults(jpeg.get());
    jpeg_set_quality(jpeg.get(), quality, TRUE);
    jpeg->optimize_coding = TRUE; // still baseline: only the Huffman tables change
    jpeg_start_compress(jpeg.get(), TRUE);
    while (jpeg->next_scanline < jpeg->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(jpeg->next_scanline)));
        jpeg_write_scanlines(jpeg.get(), &row, 1);
    }
    jpeg_finish_compress(jpeg.get());
    // libjpeg allocated the buffer with malloc and leaves it to the caller; raw and size are final
    // only after the finish call.
    std::unique_ptr<unsigned char, FreeBuffer> buffer(raw);
    return QByteArray(reinterpret_cast<const char*>(buffer.get()), qsizetype(size));
}
