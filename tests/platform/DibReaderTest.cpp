/*
 * Feeds DibReader hand-built bitmaps and checks the canvas it returns. The helpers put together a
 * 40-byte header, an optional colour table and padded rows, for one bit and for 24 bits per pixel.
 * Well-formed bitmaps must give the right pixels in either row order; a damaged or unsupported one
 * must give an empty canvas. The malformed cases reuse the same helpers with a changed header
 * field or a cut-off end.
 */
#include "platform/DibReader.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

struct DibHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bits = 1;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};

void putU32(QByteArray& bytes, std::uint32_t value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void putU16(QByteArray& bytes, std::uint16_t value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

// Writes 40 bytes whatever h.size says, so a test can claim a false header size. Negative widths
// and heights pass through the unsigned cast as two's complement.
QByteArray headerBytes(const DibHeader& h) {
    QByteArray bytes;
    putU32(bytes, h.size);
    putU32(bytes, std::uint32_t(h.width));
    putU32(bytes, std::uint32_t(h.height));
    putU16(bytes, h.planes);
    putU16(bytes, h.bits);
    putU32(bytes, h.compression);
    putU32(bytes, 0); // image size: may be zero for uncompressed rows
    putU32(bytes, 2835);
    putU32(bytes, 2835);
    putU32(bytes, h.coloursUsed);
    putU32(bytes, 0);
    return bytes;
}

// A 10 x 3 mask, top row first: '#' is a 0 bit (inside), '.' a 1 bit.
const char* const kMask[] = {"#.#.#.#.##", "..........", "##########"};

// Rows are stored bottom-up, 10 bits padded to 4 bytes, padding filled with
// ones so that it cannot pass for pixels.
QByteArray monoDib(bool invertedTable) {
    QByteArray bytes = headerBytes({40, 10, 3, 1, 1, 0, 0});
    // The two table entries swap black and white while the row bits stay the same. The expected
    // picture does not change with them, so the reader must go by the bit and not by the table.
    putU32(bytes, invertedTable ? 0x00FFFFFF : 0x00000000);
    putU32(bytes, invertedTable ? 0x00000000 : 0x00FFFFFF);
    for (int stored = 0; stored < 3; ++stored) {
        const char* row = kMask[2 - stored];
        // All bits start as ones and each '#' clears its own, counted from the top bit. The row
        // "#.#.#.#.##" becomes 0x553FFFFF, stored as 55 3F FF FF; the last 22 bits are padding.
        std::uint32_t bits = 0xFFFFFFFFu;
        for (int x = 0; x < 10; ++x)
            if (row[x] == '#')
                bits &= ~(1u << (31 - x));
        char raw[4];
        qToBigEndian(bits, raw); // first pixel in the top bit of the first byte
        bytes.append(raw, 4);
    }
    return bytes;
}

TEST(DibReader, MonoBitmapIsBlackWhereTheBitIsClearWhateverTheTable) {
    for (const bool inverted : {false, true}) {
        const Canvas canvas = DibReader::read(monoDib(inverted));
        ASSERT_EQ(canvas.width(), 10);
        ASSERT_EQ(canvas.height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(canvas.pixel(x, y), kMask[y][x] == '#' ? kBlack : kWhite)
                    << x << "," << y;
    }
}

// 3 x 2, stored bottom-up as blue, green, red triplets; 9 bytes padded to 12.
QByteArray rgbDib(std::int32_t height) {
    QByteArray bytes = headerBytes({40, 3, height, 1, 24, 0, 0});
    const std::vector<Colour> top = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)};
    const std::vector<Colour> bottom = {rgb(1, 2, 3), rgb(254, 253, 252), kKeyGreen};
    // A positive height means the bottom row is stored first, a negative one the top row. Both
    // orders describe the same picture, so the test expects the same pixels for 2 and -2.
    for (const auto* row : height > 0 ? std::vector{&bottom, &top} : std::vector{&top, &bottom}) {
        for (const Colour c : *row) {
            const char bgr[3] = {char(blueOf(c)), char(greenOf(c)), char(redOf(c))};
            bytes.append(bgr, 3);
        }
        // The filler is not zero, so a reader that took rows to be 9 bytes long would start the
        // second stored row with 0x5A bytes and get a wrong colour.
        bytes.append(3, '\x5A');
    }
    return bytes;
}

TEST(DibReader, RgbBitmapReadsPaddedRowsInEitherOrder) {
    for (const std::int32_t height : {2, -2}) {
        const Canvas canvas = DibReader::read(rgbDib(height));
        ASSERT_EQ(canvas.width(), 3) << height;
        ASSERT_EQ(canvas.height(), 2);
        EXPECT_EQ(canvas.pixel(0, 0), rgb(255, 0, 0));
        EXPECT_EQ(canvas.pixel(2, 0), rgb(0, 0, 255));
        EXPECT_EQ(canvas.pixel(0, 1), rgb(1, 2, 3));
        EXPECT_EQ(canvas.pixel(1, 1), rgb(254, 253, 252));
        EXPECT_EQ(canvas.pixel(2, 1), kKeyGreen);
    }
}

TEST(DibReader, MalformedInputGivesAnEmptyCanvas) {
    // 60 bytes in full: 40 of header, 8 of colour table and 12 of rows. The cuts below therefore
    // end inside the header, right after it, or one byte before the end of the last row.
    const QByteArray mono = monoDib(false);
    const QByteArray colour = rgbDib(2);
    // A 3 x 2 image at 24 bits needs 24 bytes of rows, so with 1024 to hand the cases of that size
    // cannot fail for lack of pixel data; the altered header field has to be what is refused.
    const QByteArray rows(1024, '\0');
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"half a header", mono.left(20)},
        {"header only", mono.left(40)},
        {"last byte missing", mono.chopped(1)},
        {"last rgb byte missing", colour.chopped(1)},
        {"header size too small", headerBytes({12, 3, 2, 1, 24, 0, 0}) + rows},
        {"header size past the end", headerBytes({0xFFFFFFFF, 3, 2, 1, 24, 0, 0}) + rows},
        {"8 bits per pixel", headerBytes({40, 3, 2, 1, 8, 0, 0}) + rows},
        {"compressed", headerBytes({40, 3, 2, 1, 24, 1, 0}) + rows},
        {"two planes", headerBytes({40, 3, 2, 2, 24, 0, 0}) + rows},
        {"zero width", headerBytes({40, 0, 2, 1, 24, 0, 0}) + rows},
        {"zero height", headerBytes({40, 3, 0, 1, 24, 0, 0}) + rows},
        {"negative width", headerBytes({40, -3, 2, 1, 24, 0, 0}) + rows},
        {"most negative height", headerBytes({40, 3, INT32_MIN, 1, 24, 0, 0}) + rows},
        {"absurd width", headerBytes({40, INT32_MAX, 1, 1, 1, 0, 0}) + rows},
        {"absurd area", headerBytes({40, 16000, 16000, 1, 1, 0, 0}) + rows},
        {"three colours for one bit", headerBytes({40, 3, 2, 1, 1, 0, 3}) + rows},
        {"colour count past the end", headerBytes({40, 3, 2, 1, 24, 0, 0xFFFFFFFF}) + rows},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(DibReader::read(c.bytes).isEmpty()) << c.what;
}

} // namespace
