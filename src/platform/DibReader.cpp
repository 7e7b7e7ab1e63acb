/*
 * Turns an uncompressed 1-bit or 24-bit DIB, starting at its info header with no file header
 * before it, into a canvas. readLayout checks every header claim against the data's size first, so
 * the row readers can run without bounds checks of their own. Damaged or unsupported input gives
 * an empty canvas.
 */
#include "platform/DibReader.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgbCompression = 0;
// Far beyond any bitmap of the game; larger claims are treated as damage.
constexpr long long kMaxSide = 16384;
// Tighter than the side limit alone: 16384 x 16384 is 2^28 pixels and is refused, 8192 x 8192 is
// exactly 2^26 and passes.
constexpr long long kMaxPixels = 1LL << 26;

// Assembles little-endian bytes one by one, so neither alignment nor the host's byte order
// matters. The caller ensures that four bytes exist at the offset.
std::uint32_t readU32(const QByteArray& bytes, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t readU16(const QByteArray& bytes, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return std::uint16_t(p[0] | (p[1] << 8));
}

struct DibLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    qsizetype pixelOffset = 0;
    qsizetype stride = 0;
};

// Checks the header against the data and works out where the rows are.
bool readLayout(const QByteArray& bytes, DibLayout& layout) {
    if (bytes.size() < qsizetype(kInfoHeaderSize))
        return false;
    const std::uint32_t headerSize = readU32(bytes, 0);
    const long long width = std::int32_t(readU32(bytes, 4));
    const long long signedHeight = std::int32_t(readU32(bytes, 8));
    const std::uint16_t planes = readU16(bytes, 12);
    const std::uint16_t bits = readU16(bytes, 14);
    const std::uint32_t compression = readU32(bytes, 16);
    const std::uint32_t coloursUsed = readU32(bytes, 32);

    // Negated as long long, because the lowest 32-bit height, -2147483648, has no positive
    // counterpart in 32 bits.
    const long long height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (headerSize < kInfoHeaderSize || headerSize > std::uint32_t(bytes.size()) || planes != 1 ||
        compression != kRgbCompression || (bits != 1 && bits != 24))
        return false;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        width * height > kMaxPixels)
        return false;
    const long long maxColours = bits == 1 ? 2 : 256;
    if (coloursUsed > maxColours)
        return false;
    // A count of 0 means the full two entries at 1 bit, but no table at 24 bits. A table that is
    // present is only skipped, at four bytes an entry.
    const long long tableEntries = bits == 1 && coloursUsed == 0 ? 2 : coloursUsed;
    // Rows are padded to whole 32-bit units: 10 pixels at 24 bits are 240 bits, (240 + 31) / 32 =
    // 8 units, so 32 bytes.
    const long long stride = (width * bits + 31) / 32 * 4;
    const long long pixelOffset = headerSize + tableEntries * 4;
    if (pixelOffset + stride * height > bytes.size())
        return false;

    layout.width = int(width);
    layout.height = int(height);
    layout.topDown = signedHeight < 0;
    layout.bitsPerPixel = bits;
    layout.pixelOffset = qsizetype(pixelOffset);
    layout.stride = qsizetype(stride);
    return true;
}

void readMonoRow(const unsigned char* in, std::uint32_t* out, int width) {
    for (int x = 0; x < width; ++x) {
        // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
        const bool set = (in[x >> 3] >> (7 - (x & 7))) & 1;
        out[x] = set ? kWhite : kBlack;
    }
}

void readRgbRow(const unsigned char* in, std::uint32_t* out, int width) {
    // Stored bytes run blue, green, red.
    for (int x = 0; x < width; ++x, in += 3)
        out[x] = rgb(in[2], in[1], in[0]);
}

} // namespace

Canvas DibReader::read(const QByteArray& bytes) {
    DibLayout layout;
    if (!readLayout(bytes, layout))
        return {};
    Canvas canvas(layout.width, layout.height);
    if (canvas.isEmpty())
        return {};
    const auto* pixels =
        reinterpret_cast<const unsigned char*>(bytes.constData()) + layout.pixelOffset;
    for (int stored = 0; stored < layout.height; ++stored) {
        // Stored bottom-up unless the height was negative.
        const int y = layout.topDown ? stored : layout.height - 1 - stored;
        const unsigned char* in = pixels + qsizetype(stored) * layout.stride;
        if (layout.bitsPerPixel == 1)
            readMonoRow(in, canvas.row(y), layout.width);
        else
            readRgbRow(in, canvas.row(y), layout.width);
    }
    return canvas;
}
