// Every resource the game asks for must arrive in the executable under its
// type name and number, decode with the game's own readers, and carry the
// pixel size and format facts that the layouts and drawing code rely on.
#include "generator/Catalogue.h"
#include "platform/DibReader.h"
#include "platform/Resources.h"
#include "puzzle/TileShape.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

// Labels a failed check with type and number, since the loops below run over many resources.
std::string nameOf(const CatalogueEntry& e) {
    return std::string(e.type) + " " + std::to_string(e.number);
}

uint32_t le16(const QByteArray& b, qsizetype at) {
    // The uchar casts keep bytes from 0x80 up from being sign-extended into the high bits. Both
    // bytes must lie inside b; nothing is checked here.
    return uint32_t(uchar(b[at])) | uint32_t(uchar(b[at + 1])) << 8;
}
uint32_t le32(const QByteArray& b, qsizetype at) {
    // The low half comes first: the bytes 44 AC 00 00 give 44100.
    return le16(b, at) | le16(b, at + 2) << 16;
}

bool hasTransparentPixel(const QImage& image) {
    // One pixel that is even slightly see-through is enough; an empty image gives false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < 255)
                return true;
    return false;
}

// The start-of-frame of a JPEG: marker, precision and component count.
struct JpegFrame {
    int marker = 0;
    int precision = 0;
    int components = 0;
};

std::optional<JpegFrame> jpegFrame(const QByteArray& b) {
    qsizetype at = 2; // after SOI
    // The component count is the furthest byte read, at offset 9 of a frame segment, hence the
    // bound.
    while (at + 9 < b.size()) {
        // Segments must follow each other without a gap. The frame header comes before the
        // compressed data, so the walk need not cope with that.
        if (uchar(b[at]) != 0xFF)
            return std::nullopt;
        const int marker = uchar(b[at + 1]);
        const int length = int(uchar(b[at + 2]) << 8 | uchar(b[at + 3]));
        // The codes C0 to CF start a frame except for three: C4 defines Huffman tables, C8 is
        // reserved and CC sets arithmetic coding conditions.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return JpegFrame{marker, uchar(b[at + 4]), uchar(b[at + 9])};
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// Tag values of the first image file directory of a little-endian TIFF, and
// the offset of the next directory.
struct TiffTags {
    // Keyed by tag number. Looking up an absent tag with [] gives 0.
    std::map<int, uint32_t> values;
    // 0 means that no directory follows, but it is also what a rejected file leaves here, so it
    // proves something only together with the tag values.
    uint32_t nextDirectory = 0;
};

TiffTags tiffTags(const QByteArray& b) {
    TiffTags tags;
    // The explicit length 4 makes the closing zero byte part of the signature.
    if (b.size() < 8 || b.left(4) != QByteArray("II*\0", 4))
        return tags;
    const uint32_t ifd = le32(b, 4);
    if (ifd + 2 > uint32_t(b.size()))
        return tags;
    const uint32_t entries = le16(b, ifd);
    // A directory is a two-byte count, 12 bytes per entry and a four-byte offset of the next: with
    // 10 entries at offset 8 it needs 8 + 2 + 120 + 4 = 134 bytes.
    if (ifd + 2 + entries * 12 + 4 > uint32_t(b.size()))
        return tags;
    for (uint32_t i = 0; i < entries; ++i) {
        const qsizetype entry = qsizetype(ifd + 2 + i * 12);
        const uint32_t type = le16(b, entry + 2);
        const uint32_t count = le32(b, entry + 4);
        // Short arrays longer than two live elsewhere; the first element is enough here.
        qsizetype at = entry + 8;
        // Type 3 is a 16-bit value, and the four-byte field has room for two. Bits per sample for
        // four channels therefore holds an offset instead of the values.
        if (type == 3 && count > 2) {
            at = qsizetype(le32(b, entry + 8));
            // An entry that points past the end is left out, so a check of its tag sees 0 and
            // fails.
            if (at + 2 > b.size())
                continue;
        }
        // A 16-bit value fills only the first half of its field, so reading all four bytes could
        // mix in a second value.
        tags.values[int(le16(b, entry))] = type == 3 ? le16(b, at) : le32(b, at);
    }
    tags.nextDirectory = le32(b, qsizetype(ifd + 2 + entries * 12));
    return tags;
}

// Size of the global colour table and the transparent index named by the
// graphic control extension that precedes the image (-1 when none).
struct GifFacts {
    QByteArray version;
    // Number of colours, not bytes; 0 when there is no global table.
    int tableSize = 0;
    int transparentIndex = -1;
};

GifFacts gifFacts(const QByteArray& b) {
    GifFacts facts;
    // The signature takes 6 bytes and the logical screen descriptor 7; the optional colour table
    // starts right after them.
    if (b.size() < 13)
        return facts;
    facts.version = b.left(6);
    const int flags = uchar(b[10]);
    // The low three bits n stand for 2^(n+1) colours: 0 gives 2 and 7 gives 256.
    if (flags & 0x80)
        facts.tableSize = 2 << (flags & 7);
    // Three bytes per colour, so a full table puts the first block at 13 + 768 = 781.
    qsizetype at = 13 + 3 * facts.tableSize;
    // 0x21 introduces an extension. The walk ends at the image descriptor, which starts with
    // another byte.
    while (at + 7 < b.size() && uchar(b[at]) == 0x21) {
        // The lowest flag bit says whether the index at offset 6 is in use; without it the index
        // means nothing and -1 stays.
        if (uchar(b[at + 1]) == 0xF9 && (uchar(b[at + 3]) & 1))
            facts.transparentIndex = uchar(b[at + 6]);
        // Past introducer and label, an extension is a chain of sub-blocks, each led by its
        // length, up to a zero length. A graphic control extension has one of 4 bytes: 2 + 5 + 1 =
        // 8 bytes in all.
        at += 2;
        while (at < b.size() && uchar(b[at]) != 0)
            at += 1 + uchar(b[at]);
        ++at;
    }
    return facts;
}

// Keeps the catalogue's order. For a kind without entries the result is empty, and a loop over it
// then checks nothing.
const std::vector<CatalogueEntry> entriesOf(ArtKind kind) {
    std::vector<CatalogueEntry> out;
    for (const CatalogueEntry& e : catalogue())
        if (e.kind == kind)
            out.push_back(e);
    return out;
}

} // namespace

TEST(ResourceCatalogue, EveryNumberTheGameUsesIsPacked) {
    struct Range {
        const char* type;
        int first;
        int last;
    };
    // Written out from the game's side, apart from the catalogue table.
    const Range ranges[] = {
        {"JPEG", 278, 280}, {"JPEG", 291, 299}, {"TIFF", 194, 209},   {"TIFF", 282, 290},
        {"TIFF", 306, 308}, {"TIFF", 313, 315}, {"GIF", 210, 221},    {"GIF", 255, 272},
        {"GIF", 300, 302},  {"GIF", 304, 305},  {"BITMAP", 133, 192}, {"BITMAP", 222, 253},
        {"GIF", 316, 321},  {"WAVE", 273, 275}, {"ICON", 107, 107},   {"GIF", 360, 365},
        {"TIFF", 366, 368}, {"TIFF", 369, 371}, {"GIF", 372, 374},
    };
    // Both ends belong to the range, so 107 to 107 is a single icon.
    for (const Range& r : ranges)
        for (int n = r.first; n <= r.last; ++n)
            EXPECT_FALSE(Resources::data(r.type, n).isEmpty()) << r.type << " " << n;
    EXPECT_FALSE(Resources::exists("GIF", 303)); // completion picture 2 does not exist
    // The opposite direction: an entry missing from the ranges above is still looked up.
    for (const CatalogueEntry& e : catalogue())
        EXPECT_TRUE(Resources::exists(e.type, e.number)) << nameOf(e);
}

TEST(ResourceCatalogue, SpotSizesMatchTheLayouts) {
    struct Size {
        const char* type;
        int number;
        int width;
        int height;
    };
    const Size sizes[] = {
        {"JPEG", 278, 537, 474}, {"JPEG", 298, 336, 336}, {"TIFF", 194, 17, 31},
        {"TIFF", 208, 32, 18},   {"TIFF", 290, 165, 185}, {"TIFF", 315, 76, 78},
        {"GIF", 267, 43, 43},    {"GIF", 268, 31, 31},    {"GIF", 305, 262, 81},
        {"GIF", 213, 84, 84},    {"GIF", 219, 48, 48},    {"GIF", 321, 29, 29},
        {"GIF", 365, 29, 29},    {"TIFF", 368, 104, 117},
    };
    for (const Size& s : sizes) {
        // Goes through the game's own picture reader, so the decoded size is compared and not just
        // a header field.
        const Picture p = Resources::picture(s.type, s.number);
        EXPECT_EQ(p.width(), s.width) << s.type << " " << s.number;
        EXPECT_EQ(p.height(), s.height) << s.type << " " << s.number;
    }
    // A pattern piece is base + size + 4 x colour: blue (3) Large (2) downward triangle.
    EXPECT_EQ(Resources::bitmap(234 + 2 + 4 * 3).width(), 48);
    // Bitmap 192, the last of the block from 173: size 3, colour 4.
    EXPECT_EQ(Resources::bitmap(173 + 3 + 4 * 4).width(), 72);
}

TEST(ResourceCatalogue, JpegsAreBaselineThreeComponentAtTheirSize) {
    for (ArtKind kind : {ArtKind::Screen, ArtKind::Board})
        for (const CatalogueEntry& e : entriesOf(kind)) {
            const QByteArray bytes = Resources::data(e.type, e.number);
            const std::optional<JpegFrame> frame = jpegFrame(bytes);
            // Stops the test here, since the lines below dereference the frame.
            ASSERT_TRUE(frame) << nameOf(e);
            // C0 marks a baseline frame; a progressive JPEG has C2.
            EXPECT_EQ(frame->marker, 0xC0) << nameOf(e);
            EXPECT_EQ(frame->precision, 8) << nameOf(e);
            EXPECT_EQ(frame->components, 3) << nameOf(e);
            const Picture p = Resources::picture(e.type, e.number);
            EXPECT_EQ(p.width(), e.width) << nameOf(e);
            EXPECT_EQ(p.height(), e.height) << nameOf(e);
            EXPECT_FALSE(hasTransparentPixel(p.image())) << nameOf(e);
        }
}

TEST(ResourceCatalogue, TiffsCarryAssociatedAlphaWithLzw) {
    for (ArtKind kind : {ArtKind::Arrow, ArtKind::MenuButton})
        for (const CatalogueEntry& e : entriesOf(kind)) {
            // Not const, because [] on the map inserts a 0 for a missing tag. Every tag value
            // expected below is nonzero, so a missing tag fails its check.
            TiffTags tags = tiffTags(Resources::data(e.type, e.number));
            EXPECT_EQ(tags.values[259], 5u) << nameOf(e);   // LZW
            EXPECT_EQ(tags.values[262], 2u) << nameOf(e);   // RGB
            EXPECT_EQ(tags.values[277], 4u) << nameOf(e);   // R, G, B and alpha
            // Only the first of the four channels is compared, as tiffTags keeps one value per
            // tag.
            EXPECT_EQ(tags.values[258], 8u) << nameOf(e);   // 8 bits per sample
            EXPECT_EQ(tags.values[338], 1u) << nameOf(e);   // associated alpha
            EXPECT_EQ(tags.nextDirectory, 0u) << nameOf(e); // one image
            const Picture p = Resources::picture(e.type, e.number);
            EXPECT_EQ(p.width(), e.width) << nameOf(e);
            EXPECT_EQ(p.height(), e.height) << nameOf(e);
            // The tags only announce alpha; this shows that it survives decoding.
            EXPECT_TRUE(hasTransparentPixel(p.image())) << nameOf(e);
        }
}

TEST(ResourceCatalogue, GifTablesAndTransparentEntries) {
    for (ArtKind kind : {ArtKind::Toolbar, ArtKind::Notice, ArtKind::Overlay})
        for (const CatalogueEntry& e : entriesOf(kind)) {
            const GifFacts facts = gifFacts(Resources::data(e.type, e.number));
            const bool overlay = kind == ArtKind::Overlay;
            EXPECT_EQ(facts.version, QByteArray("GIF89a")) << nameOf(e);
            EXPECT_EQ(facts.tableSize, overlay ? 2 : 256) << nameOf(e);
            // In both cases the last entry of the table: 1 of 2 colours, 255 of 256.
            EXPECT_EQ(facts.transparentIndex, overlay ? 1 : 255) << nameOf(e);
            const Picture p = Resources::picture(e.type, e.number);
            EXPECT_EQ(p.width(), e.width) << nameOf(e);
            EXPECT_EQ(p.height(), e.height) << nameOf(e);
        }
}

// Overlays, masks and pieces of one shape and size share their box, and each
// is cut along exactly the pixels the puzzle geometry assigns to the tile.
TEST(ResourceCatalogue, TilePicturesFollowTheTileGeometry) {
    for (const CatalogueEntry& e : entriesOf(ArtKind::Overlay)) {
        const auto kind = TileShapeKind(e.shape);
        const QImage overlay = Resources::picture(e.type, e.number).image();
        // The pixel loops run to the catalogue's width and height, so a picture of another size
        // must stop the test first.
        ASSERT_EQ(overlay.size(), QSize(e.width, e.height)) << nameOf(e);
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                // The false is where pieces pass e.downward: overlays and masks are compared with
                // the upward form of their shape.
                const bool outline = TileShape::onOutline(kind, e.width, e.height, false, x, y);
                // Opaque black on the outline; elsewhere alpha and colour must both be zero.
                ASSERT_EQ(overlay.pixel(x, y), outline ? 0xFF000000u : 0u)
                    << nameOf(e) << " at " << x << "," << y;
            }
    }
    for (const CatalogueEntry& e : entriesOf(ArtKind::Mask)) {
        const QByteArray bytes = Resources::data(e.type, e.number);
        EXPECT_EQ(bytes.size(), e.bytes) << nameOf(e);
        // The bytes start with the bitmap's info header, without a file header, which puts the
        // bits per pixel at offset 14. Masks have 1, pieces 24.
        EXPECT_EQ(le16(bytes, 14), 1u) << nameOf(e);
        const Canvas mask = DibReader::read(bytes);
        ASSERT_EQ(mask.width(), e.width) << nameOf(e);
        ASSERT_EQ(mask.height(), e.height) << nameOf(e);
        const auto kind = TileShapeKind(e.shape);
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x)
                ASSERT_EQ(mask.pixel(x, y),
                          TileShape::covers(kind, e.width, e.height, false, x, y) ? kBlack : kWhite)
                    << nameOf(e) << " at " << x << "," << y;
    }
    for (const CatalogueEntry& e : entriesOf(ArtKind::Piece)) {
        const QByteArray bytes = Resources::data(e.type, e.number);
        EXPECT_EQ(bytes.size(), e.bytes) << nameOf(e);
        EXPECT_EQ(le16(bytes, 14), 24u) << nameOf(e);
        const Canvas piece = DibReader::read(bytes);
        ASSERT_EQ(piece.width(), e.width) << nameOf(e);
        ASSERT_EQ(piece.height(), e.height) << nameOf(e);
        const auto kind = TileShapeKind(e.shape);
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                const bool inside = TileShape::covers(kind, e.width, e.height, e.downward, x, y);
                // Works both ways: every pixel outside the shape is key green, and none inside may
                // be, as it could not be told from the surroundings.
                ASSERT_EQ(piece.pixel(x, y) == kKeyGreen, !inside)
                    << nameOf(e) << " at " << x << "," << y;
            }
    }
}

// Each colour of one shape and size must look different, or the player could
// not tell the pattern apart.
TEST(ResourceCatalogue, PieceColoursAreDistinct) {
    // Each base starts a block of 20 bitmaps, 5 colours of 4 sizes. Base 133 with size 1 and
    // colour 2 is 133 + 1 + 8 = 142.
    for (int base : {133, 153, 173, 234})
        for (int size = 0; size < 4; ++size) {
            std::set<Colour> centres;
            for (int colour = 0; colour < 5; ++colour) {
                const Canvas piece = Resources::bitmap(base + size + 4 * colour);
                const bool downward = base == 234;
                // A triangle's centroid is a third of its height away from the base, so the sample
                // lies two thirds down when it points up and one third down when it points down.
                // For a height of 48 that is row 32 or 16.
                centres.insert(piece.pixel(piece.width() / 2,
                                           downward ? piece.height() / 3 : 2 * piece.height() / 3));
            }
            // The set merges equal colours, so five entries mean that all five samples differ.
            EXPECT_EQ(centres.size(), 5u) << "base " << base << " size " << size;
        }
}

// How long each sound plays, in seconds, as the game's timing relies on it;
// read from the packed sound's own header, not from the catalogue that made it.
constexpr std::array<std::pair<int, double>, 3> kSoundSeconds{{
    {273, 2.12}, // level start
    {274, 0.18}, // click
    {275, 0.39}, // released line
}};

TEST(ResourceCatalogue, SoundsArePcmStereoAtTheListedLength) {
    // Stops a sound from being added to the catalogue without a listed length, or the other way
    // round.
    ASSERT_EQ(entriesOf(ArtKind::Sound).size(), kSoundSeconds.size());
    for (const auto& [number, seconds] : kSoundSeconds) {
        const QByteArray b = Resources::data("WAVE", number);
        // A 44-byte header plus one stereo sample pair of 4 bytes, the least that the reads below
        // need.
        ASSERT_GE(b.size(), 48) << "WAVE " << number;
        // Data bytes divided by bytes per second: 0.18 s is 31752 bytes, and the tolerance of
        // 0.005 s allows 882 either way.
        EXPECT_NEAR(le32(b, 40) / (44100.0 * 4), seconds, 0.005) << "WAVE " << number;
    }
    for (const CatalogueEntry& e : entriesOf(ArtKind::Sound)) {
        const QByteArray b = Resources::data(e.type, e.number);
        ASSERT_GE(b.size(), 48) << nameOf(e);
        EXPECT_EQ(b.left(4), "RIFF");
        // A RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(le32(b, 4), uint32_t(b.size() - 8)) << nameOf(e);
        EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(b, 20), 1u) << nameOf(e);     // PCM
        EXPECT_EQ(le16(b, 22), 2u) << nameOf(e);     // stereo
        EXPECT_EQ(le32(b, 24), 44100u) << nameOf(e); // sample rate
        // Bytes per second: the sample rate times the 4 bytes of a stereo pair.
        EXPECT_EQ(le32(b, 28), 44100u * 4) << nameOf(e);
        EXPECT_EQ(le16(b, 32), 4u) << nameOf(e);
        EXPECT_EQ(le16(b, 34), 16u) << nameOf(e);
        // The data chunk has to follow the format chunk directly, as its length is read at the
        // fixed offset 40.
        EXPECT_EQ(b.mid(36, 4), "data");
        // Nothing may come after the samples, or the last four bytes would not be sound.
        EXPECT_EQ(le32(b, 40), uint32_t(b.size() - 44)) << nameOf(e);
        // Audible, never clipped, and silent at the very end so it stops without a pop.
        int loudest = 0;
        // Steps through the 16-bit samples of both channels in turn. Each is widened to int before
        // abs, so -32768 counts as 32768.
        for (qsizetype at = 44; at + 1 < b.size(); at += 2)
            loudest = std::max(loudest, std::abs(int(int16_t(le16(b, at)))));
        EXPECT_GT(loudest, 8000) << nameOf(e);
        EXPECT_LT(loudest, 32767) << nameOf(e);
        // The last four bytes are the final left and right samples.
        EXPECT_EQ(le32(b, b.size() - 4), 0u) << nameOf(e);
    }
}

TEST(ResourceCatalogue, IconGroupHoldsEverySizeAndDepth) {
    const QByteArray b = Resources::data("ICON", 107);
    // A 6-byte header and 12 directory entries of 16 bytes each, 198 in all.
    ASSERT_GE(b.size(), 6 + 12 * 16);
    EXPECT_EQ(le16(b, 2), 1u); // an icon, not a cursor
    ASSERT_EQ(le16(b, 4), 12u);
    QBuffer buffer;
    buffer.setData(b);
    QImageReader reader(&buffer, "ico");
    for (int i = 0; i < 12; ++i) {
        // The catalogue's list must be in the order in which the images are packed.
        const auto& listed = CatalogueData::kIconImages[size_t(i)];
        const qsizetype entry = 6 + i * 16;
        // The width is a single byte and has to equal the decoded size below too, so this works
        // for sizes up to 255.
        EXPECT_EQ(int(uchar(b[entry])), listed.size) << "image " << i + 1;
        EXPECT_EQ(le16(b, entry + 6), uint32_t(listed.bitsPerPixel)) << "image " << i + 1;
        // Length plus offset of the image data: it must end within the resource.
        EXPECT_LE(qsizetype(le32(b, entry + 8)) + le32(b, entry + 12), b.size());
        // Picks the image by its place in the directory, so the decoded image belongs to the entry
        // just checked.
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(listed.size, listed.size)) << "image " << i + 1;
        EXPECT_TRUE(hasTransparentPixel(image.convertToFormat(QImage::Format_ARGB32)))
            << "image " << i + 1;
    }
}
