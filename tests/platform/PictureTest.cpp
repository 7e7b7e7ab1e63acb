/*
 * Checks how JPEG, TIFF and GIF bytes are decoded into a Picture, and how the result is drawn,
 * flipped and laid over black. Small images with known pixels go through TestEncoder, and the
 * decoded pixels are compared with their source, within a tolerance for lossy JPEG and exactly for
 * the other two. The same three encoded samples are then cut short, damaged byte by byte or passed
 * under another format's name, where a refused file shows as an empty Picture. The drawing tests
 * build a Picture straight from an image and compare with colours worked out by hand or by
 * patternColour.
 */
#include "platform/Picture.h"
#include "PixelPatterns.h"
#include "TestEncoder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

QImage fourBlocks() {
    QImage image(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y,
                           x < 8 ? (y < 4 ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                                 : (y < 4 ? qRgb(0, 255, 0) : qRgb(255, 255, 255)));
    return image;
}

// The colour channels may stray by the tolerance but alpha may not: JPEG carries no alpha, so its
// pixels must come out fully opaque.
void expectNear(QRgb actual, QRgb expected, int tolerance) {
    EXPECT_NEAR(qRed(actual), qRed(expected), tolerance);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance);
    EXPECT_EQ(qAlpha(actual), qAlpha(expected));
}

TEST(PictureDecode, JpegGivesOpaqueColours) {
    const Picture picture = Picture::decode(TestEncoder::jpeg(fourBlocks()), PictureFormat::Jpeg);
    ASSERT_EQ(picture.width(), 16);
    ASSERT_EQ(picture.height(), 8);
    // Each sampled point lies inside its 8 by 4 block, away from the edges at x = 8 and y = 4,
    // where JPEG's loss blurs the colours most.
    expectNear(picture.image().pixel(3, 1), qRgb(255, 0, 0), 12);
    expectNear(picture.image().pixel(12, 1), qRgb(0, 255, 0), 12);
    expectNear(picture.image().pixel(3, 6), qRgb(0, 0, 255), 12);
    expectNear(picture.image().pixel(12, 6), qRgb(255, 255, 255), 12);
}

// Opaque, half-covered and clear pixels, as premultiplied ARGB.
QImage arrowLike() {
    // In this format setPixel stores the value as given, without multiplying, so each colour
    // channel must already be no larger than its alpha, as in (0, 128, 64, 128).
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 128, 64, 128));
    image.setPixel(2, 0, qRgba(0, 0, 0, 0));
    image.setPixel(0, 1, qRgba(10, 20, 30, 40));
    image.setPixel(1, 1, qRgba(0, 0, 255, 255));
    image.setPixel(2, 1, qRgba(255, 255, 255, 255));
    return image;
}

TEST(PictureDecode, TiffKeepsAssociatedAlphaExactly) {
    const QImage source = arrowLike();
    const Picture picture = Picture::decode(TestEncoder::tiff(source), PictureFormat::Tiff);
    ASSERT_EQ(picture.width(), 3);
    ASSERT_EQ(picture.height(), 2);
    // Exact equality is fair because both sides hold colour already multiplied by alpha; a detour
    // through unmultiplied colour could round.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(picture.image().pixel(x, y), source.pixel(x, y)) << x << "," << y;
}

// Index 0 fills the top row and left column, and the four indices run in diagonals elsewhere, so
// neighbouring rows differ and a misplaced one shows. Pixel (2, 3) gets (2 + 3) % 4 = 1, the
// transparent index.
TestEncoder::GifSpec overlayLike(bool interlaced) {
    TestEncoder::GifSpec gifLayout;
    gifLayout.width = 5;
    gifLayout.height = 11; // enough rows for every interlace pass
    gifLayout.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(12, 34, 56), qRgb(250, 0, 5)};
    gifLayout.transparentIndex = 1;
    gifLayout.interlaced = interlaced;
    for (int y = 0; y < gifLayout.height; ++y)
        for (int x = 0; x < gifLayout.width; ++x)
            gifLayout.indices.push_back(std::uint8_t(x == 0 || y == 0 ? 0 : (x + y) % 4));
    return gifLayout;
}

TEST(PictureDecode, GifHonoursTheTransparentIndexInEitherRowOrder) {
    for (const bool interlaced : {false, true}) {
        const TestEncoder::GifSpec gifLayout = overlayLike(interlaced);
        const Picture picture = Picture::decode(TestEncoder::gif(gifLayout), PictureFormat::Gif);
        ASSERT_EQ(picture.width(), gifLayout.width);
        ASSERT_EQ(picture.height(), gifLayout.height);
        for (int y = 0; y < gifLayout.height; ++y)
            for (int x = 0; x < gifLayout.width; ++x) {
                // The indices are in display order for both layouts, so an interlaced file must
                // decode to the same rows as a plain one.
                const int index = gifLayout.indices[size_t(y * gifLayout.width + x)];
                // A transparent pixel must be wholly zero, colour included, although its palette
                // entry is white.
                const QRgb expected = index == 1 ? 0 : gifLayout.palette[size_t(index)];
                EXPECT_EQ(picture.image().pixel(x, y), expected)
                    << x << "," << y << (interlaced ? " interlaced" : "");
            }
    }
    // Without a graphic control extension every colour is opaque.
    TestEncoder::GifSpec opaque = overlayLike(false);
    opaque.transparentIndex = -1;
    const Picture picture = Picture::decode(TestEncoder::gif(opaque), PictureFormat::Gif);
    EXPECT_EQ(picture.image().pixel(2, 3), qRgb(255, 255, 255)); // index 1
}

// Deterministic noise.
QByteArray noise(int size, unsigned seed) {
    QByteArray bytes(size, '\0');
    for (char& c : bytes) {
        // Unsigned arithmetic wraps by definition, so a given seed yields the same bytes on each
        // run and a failure can be repeated.
        seed = seed * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat in short cycles.
        // Seed 1 becomes 1015568748, whose top byte is 60.
        c = char(seed >> 24);
    }
    return bytes;
}

struct Sample {
    PictureFormat format;
    QByteArray bytes;
    const char* name;
};

// The order matters: GarbageGivesAnEmptyPicture picks the samples by position, 0 for JPEG, 1 for
// TIFF and 2 for GIF.
std::vector<Sample> validSamples() {
    return {{PictureFormat::Jpeg, TestEncoder::jpeg(fourBlocks()), "jpeg"},
            {PictureFormat::Tiff, TestEncoder::tiff(arrowLike()), "tiff"},
            {PictureFormat::Gif, TestEncoder::gif(overlayLike(true)), "gif"}};
}

TEST(PictureDecode, EveryTruncationGivesAnEmptyPicture) {
    for (const Sample& sample : validSamples()) {
        // The whole sample must decode first, or the cuts below would pass even with a decoder
        // that refuses everything.
        ASSERT_FALSE(Picture::decode(sample.bytes, sample.format).isEmpty()) << sample.name;
        // A GIF is complete without its one-byte trailer.
        const qsizetype keep =
            sample.format == PictureFormat::Gif ? sample.bytes.size() - 1 : sample.bytes.size();
        // The bound is exclusive, so the complete file is not tried, nor is the GIF that lacks
        // just its trailer.
        for (qsizetype size = 0; size < keep; ++size)
            ASSERT_TRUE(Picture::decode(sample.bytes.left(size), sample.format).isEmpty())
                << sample.name << " cut to " << size << " of " << sample.bytes.size();
    }
}

TEST(PictureDecode, GarbageGivesAnEmptyPicture) {
    // Signatures holding a zero byte need an explicit length, since a plain C string would end
    // there. The empty one leaves pure noise, and with size 0 no input at all.
    const QByteArray magics[] = {QByteArray(),           QByteArray("\xFF\xD8\xFF\xE0", 4),
                                 QByteArray("II*\0", 4), QByteArray("MM\0*", 4),
                                 QByteArray("GIF89a"),   QByteArray("GIF87a")};
    for (const PictureFormat format :
         {PictureFormat::Jpeg, PictureFormat::Tiff, PictureFormat::Gif})
        for (const QByteArray& magic : magics)
            for (const int size : {0, 1, 7, 64, 1000})
                for (unsigned seed = 1; seed <= 5; ++seed)
                    EXPECT_TRUE(Picture::decode(magic + noise(size, seed), format).isEmpty())
                        << int(format) << " " << magic.toHex().constData() << " " << size;
    // The right bytes under the wrong format name.
    const std::vector<Sample> samples = validSamples();
    EXPECT_TRUE(Picture::decode(samples[0].bytes, PictureFormat::Gif).isEmpty());
    EXPECT_TRUE(Picture::decode(samples[1].bytes, PictureFormat::Jpeg).isEmpty());
    EXPECT_TRUE(Picture::decode(samples[2].bytes, PictureFormat::Tiff).isEmpty());
}

// Byte damage anywhere in a valid file must never crash or read out of bounds;
// the result may or may not be empty.
TEST(PictureDecode, CorruptedBytesNeverCrash) {
    for (const Sample& sample : validSamples())
        for (qsizetype at = 0; at < sample.bytes.size(); ++at)
            for (const char value : {'\0', '\xFF', '\x7F'}) {
                // Writing to the copy detaches it from the shared bytes, so each round damages one
                // byte of an intact sample.
                QByteArray damaged = sample.bytes;
                damaged[at] = value;
                const Picture picture = Picture::decode(damaged, sample.format);
                // Damage may change the stated size and still leave a decodable file, so the only
                // demand on the result is that its width stays within this limit.
                EXPECT_LE(picture.width(), 16384);
            }
}

TEST(PictureDecode, AbsurdDimensionsAreRefusedBeforeAllocating) {
    // JPEG: the frame header (FF C0) holds height then width, big-endian.
    QByteArray jpeg = TestEncoder::jpeg(fourBlocks());
    // After the marker come two bytes of length and one of precision, which puts the height at
    // offsets 5 and 6 and the width at 7 and 8. A missing marker would give -1, hence the check
    // before indexing.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    // Both sides become 0xFFF0 = 65520, which at four bytes a pixel would need about 17 GB.
    jpeg[sof + 5] = '\xFF';
    jpeg[sof + 6] = '\xF0';
    jpeg[sof + 7] = '\xFF';
    jpeg[sof + 8] = '\xF0';
    EXPECT_TRUE(Picture::decode(jpeg, PictureFormat::Jpeg).isEmpty());
    // GIF: the logical screen size follows the six-byte signature, little-endian.
    QByteArray gif = TestEncoder::gif(overlayLike(false));
    // Width and height both become 65535.
    gif[6] = '\xFF';
    gif[7] = '\xFF';
    gif[8] = '\xFF';
    gif[9] = '\xFF';
    EXPECT_TRUE(Picture::decode(gif, PictureFormat::Gif).isEmpty());
}

TEST(Picture, DrawAtBlendsPremultipliedSourceOver) {
    const Picture picture(arrowLike());
    Canvas canvas(5, 4);
    canvas.fill({0, 0, 5, 4}, rgb(100, 100, 100));
    // The picture's pixel (0, 0) lands on canvas pixel (1, 1), so each canvas position checked
    // below is the source position plus one.
    picture.drawAt(canvas, 1, 1);
    EXPECT_EQ(canvas.pixel(0, 0), rgb(100, 100, 100));
    EXPECT_EQ(canvas.pixel(1, 1), rgb(255, 0, 0));
    // 0 + 100 * 127 / 255, 128 + ..., 64 + ...
    EXPECT_EQ(canvas.pixel(2, 1), rgb(50, 178, 114));
    EXPECT_EQ(canvas.pixel(3, 1), rgb(100, 100, 100)); // clear pixel
    // Source (10, 20, 30) with alpha 40 lets through 100 * 215 / 255, about 84, which is added to
    // each channel.
    EXPECT_EQ(canvas.pixel(1, 2), rgb(94, 104, 114));
    EXPECT_EQ(canvas.pixel(2, 2), rgb(0, 0, 255));
    EXPECT_TRUE(allOpaque(canvas));
}

TEST(Picture, DrawAtClipsAtEveryEdge) {
    const Picture picture(patternCanvas(6, 5, 3).image());
    // The positions cover overlap at the top left and bottom right, a picture that ends just left
    // of the canvas, and offsets where adding the picture's size would overflow an int, such as
    // INT_MAX - 2 + 6.
    for (const auto& [x, y] : {std::pair{-4, -3},
                               {3, 2},
                               {-6, 0},
                               {INT_MIN, INT_MIN},
                               {INT_MAX, INT_MAX},
                               {INT_MAX - 2, -2},
                               {-2, INT_MIN + 1}}) {
        // Seed 4 here against seed 3 in the picture keeps the two apart: their reds differ in
        // every pairing of these few columns, as steps of 13 never make up a difference of 1.
        Canvas canvas = patternCanvas(7, 6, 4);
        const Canvas before = canvas;
        picture.drawAt(canvas, x, y);
        for (int py = 0; py < 6; ++py)
            for (int px = 0; px < 7; ++px) {
                // Widened before subtracting, because px - INT_MIN does not fit an int.
                const long long sx = (long long)px - x;
                const long long sy = (long long)py - y;
                const bool covered = sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
                ASSERT_EQ(canvas.pixel(px, py),
                          covered ? patternColour(int(sx), int(sy), 3) : before.pixel(px, py))
                    << x << "," << y << " at " << px << "," << py;
            }
    }
}

TEST(Picture, FlipTurnsUpsideDownAndCopiesAreIndependent) {
    const Picture original(patternCanvas(4, 3, 5).image());
    Picture flipped = original;
    flipped.flip();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            // With three rows, row y comes from row 2 - y, so the outer rows swap and the middle
            // one stays. The original must keep its own pixels although the flipped picture began
            // as a copy of it.
            EXPECT_EQ(flipped.image().pixel(x, y), patternColour(x, 2 - y, 5));
            EXPECT_EQ(original.image().pixel(x, y), patternColour(x, y, 5));
        }
    flipped.flip();
    EXPECT_EQ(flipped.image(), original.image());
    Picture empty;
    empty.flip();
    EXPECT_TRUE(empty.isEmpty());
}

TEST(Picture, ToCanvasShowsThePictureOverBlack) {
    const Canvas canvas = Picture(arrowLike()).toCanvas();
    ASSERT_EQ(canvas.width(), 3);
    EXPECT_EQ(canvas.pixel(0, 0), rgb(255, 0, 0));
    // Black adds nothing to a premultiplied colour, so the half-covered pixel keeps its channels
    // and only its alpha becomes full.
    EXPECT_EQ(canvas.pixel(1, 0), rgb(0, 128, 64));
    EXPECT_EQ(canvas.pixel(2, 0), kBlack);
    EXPECT_TRUE(allOpaque(canvas));
    EXPECT_TRUE(Picture().toCanvas().isEmpty());
    Canvas target(2, 2);
    Picture().drawAt(target, 0, 0); // an empty picture draws nothing
    EXPECT_EQ(target.pixel(0, 0), kBlack);
}

} // namespace
