#include "platform/PictureImport.h"
#include "TestEncoder.h"
#include "platform/SquareFrame.h"
#include "support/PngChunk.h"
#include "support/SocketFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>

#if defined(__SANITIZE_ADDRESS__)
#define ZELVO_WATCHES_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELVO_WATCHES_ALLOCATIONS 1
#endif
#endif
#ifdef ZELVO_WATCHES_ALLOCATIONS
// The sanitizers' runtime has it; GCC ships no header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

// Left half red, right half blue, a green band along the top.
QImage halves(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           y < height / 8  ? qRgb(0, 200, 0)
                           : x < width / 2 ? qRgb(220, 20, 20)
                                           : qRgb(20, 20, 220));
    return image;
}

// A smooth picture, so that a picture decoded small and one scaled down agree.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

void expectNear(QRgb actual, QRgb expected, int tolerance) {
    EXPECT_NEAR(qRed(actual), qRed(expected), tolerance);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance);
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(PictureImport, ReadsEveryFormatUpright) {
    const QImage source = halves(40, 32);
    struct Case {
        const char* name;
        QByteArray bytes;
        int tolerance;
    };
    std::vector<Case> cases = {
        {"jpeg", TestEncoder::jpeg(source), 24},
        {"png", encoded(source, "PNG"), 0},
        {"bmp", encoded(source, "BMP"), 0},
        {"tiff", TestEncoder::tiff(source), 0},
    };
    TestEncoder::GifSpec gif;
    gif.width = 40;
    gif.height = 32;
    gif.palette = {qRgb(0, 200, 0), qRgb(220, 20, 20), qRgb(20, 20, 220), 0};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x)
            gif.indices.push_back(y < 4 ? 0 : x < 20 ? 1 : 2);
    cases.push_back({"gif", TestEncoder::gif(gif), 0});
    if (PictureImport::formats().contains("webp"))
        cases.push_back({"webp", encoded(source, "WEBP"), 24});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedPicture picture = PictureImport::decode(c.bytes);
        ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
        EXPECT_EQ(picture.image.size(), QSize(40, 32));
        EXPECT_EQ(picture.image.format(), QImage::Format_RGB32);
        expectNear(picture.image.pixel(5, 1), qRgb(0, 200, 0), c.tolerance);
        expectNear(picture.image.pixel(5, 20), qRgb(220, 20, 20), c.tolerance);
        expectNear(picture.image.pixel(34, 20), qRgb(20, 20, 220), c.tolerance);
    }
}

// A large JPEG is decoded at the smallest eighth that keeps the side asked
// for, and looks as the whole picture scaled down does.
TEST(PictureImport, LargeJpegIsDecodedScaledDown) {
    const QByteArray bytes = TestEncoder::jpeg(gradient(1600, 1200), 90);
    const QImage whole = PictureImport::decodeJpeg(bytes, 0, 1);
    ASSERT_EQ(whole.size(), QSize(1600, 1200));
    const QImage quarter = PictureImport::decodeJpeg(bytes, 200);
    ASSERT_EQ(quarter.size(), QSize(400, 300)); // an eighth would leave 150 rows
    const QImage reference =
        whole.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(quarter, reference), 3.0);
    // A picture smaller than asked for is decoded whole.
    EXPECT_EQ(PictureImport::decode(bytes, 5000).image.size(), QSize(1600, 1200));
    EXPECT_EQ(PictureImport::decode(bytes).image.size(), QSize(1600, 1200));
}

TEST(PictureImport, TransparentPartsShowOverWhite) {
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixel(0, 0, qRgba(255, 0, 0, 255));
    const ImportedPicture picture = PictureImport::decode(encoded(clear, "PNG"));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.image.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(PictureImport, CutScalesTheSquareToTheBoard) {
    const QImage picture = halves(400, 200);
    const QImage blue = PictureImport::cut(picture, QRect(200, 25, 175, 175), 336);
    ASSERT_EQ(blue.size(), QSize(336, 336));
    for (QPoint p : {QPoint(0, 0), QPoint(335, 335), QPoint(168, 168)})
        EXPECT_EQ(blue.pixel(p), qRgb(20, 20, 220));
    // A square that reaches out of the picture is cut where it lies inside.
    EXPECT_EQ(PictureImport::cut(picture, QRect(300, 100, 500, 500), 336).size(), QSize(336, 336));
    EXPECT_TRUE(PictureImport::cut(picture, QRect(500, 0, 10, 10), 336).isNull());
}

TEST(PictureImport, FileFilterNamesTheFormats) {
    const QString filter = PictureImport::fileFilter();
    for (const char* pattern : {"*.jpg", "*.png", "*.gif", "*.tif", "*.bmp"})
        EXPECT_TRUE(filter.contains(QLatin1String(pattern))) << pattern;
}

TEST(SquareFrame, StartsCentredAndStaysInside) {
    SquareFrame frame(QSize(400, 200));
    EXPECT_EQ(frame.rect(), QRect(100, 0, 200, 200));
    frame.moveBy(1000, 50);
    EXPECT_EQ(frame.rect(), QRect(200, 0, 200, 200));
    frame.resizeBy(-50); // about its centre
    EXPECT_EQ(frame.rect(), QRect(250, 50, 100, 100));
    frame.moveBy(-1000, -1000);
    EXPECT_EQ(frame.rect(), QRect(0, 0, 100, 100));
    frame.resizeBy(-1000);
    EXPECT_EQ(frame.rect().width(), SquareFrame::kLeastSide);
    frame.resizeBy(1000);
    EXPECT_EQ(frame.rect().width(), 200);
    frame.centreOn(QPoint(390, 10));
    EXPECT_EQ(frame.rect(), QRect(200, 0, 200, 200));
    frame.centre();
    EXPECT_EQ(frame.rect(), QRect(100, 0, 200, 200));
    // A picture smaller than the least frame is framed whole; none frames nothing.
    EXPECT_EQ(SquareFrame(QSize(10, 20)).rect(), QRect(0, 5, 10, 10));
    EXPECT_TRUE(SquareFrame(QSize()).isEmpty());
}

// ---- a camera's orientation ---------------------------------------------------

// The JPEG with an Exif block in front whose orientation tag is the given one.
QByteArray withOrientation(const QByteArray& jpeg, int orientation) {
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08", 14); // big-endian, first directory at 8
    exif += QByteArray("\0\x01", 2);                   // one entry:
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // orientation, one SHORT
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray(6, '\0'); // the value's padding, no next directory
    const int length = int(exif.size()) + 2;
    const QByteArray segment = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length) + exif;
    return QByteArray(jpeg).insert(2, segment);
}

enum class Side { Top, Bottom, Left, Right };

// How a camera stored the picture: its first row runs along the visual side
// `row`, its first column along the visual side `column`.
QImage storedAs(const QImage& upright, Side row, Side column) {
    const int w = upright.width();
    const int h = upright.height();
    const bool across = row == Side::Left || row == Side::Right;
    QImage stored(across ? h : w, across ? w : h, QImage::Format_RGB32);
    for (int r = 0; r < stored.height(); ++r)
        for (int c = 0; c < stored.width(); ++c) {
            const int x = across ? (row == Side::Left ? r : w - 1 - r)
                                 : (column == Side::Left ? c : w - 1 - c);
            const int y =
                across ? (column == Side::Top ? c : h - 1 - c) : (row == Side::Top ? r : h - 1 - r);
            stored.setPixel(c, r, upright.pixel(x, y));
        }
    return stored;
}

// A phone's photo in each of the eight orientations comes out upright.
TEST(PictureImport, JpegOrientationIsApplied) {
    struct Case {
        int tag;
        Side row;
        Side column;
    };
    const Case cases[] = {
        {1, Side::Top, Side::Left},     {2, Side::Top, Side::Right},
        {3, Side::Bottom, Side::Right}, {4, Side::Bottom, Side::Left},
        {5, Side::Left, Side::Top},     {6, Side::Right, Side::Top},
        {7, Side::Right, Side::Bottom}, {8, Side::Left, Side::Bottom},
    };
    // Four quarters of four colours, wider than high.
    const QRgb colours[2][2] = {{qRgb(220, 20, 20), qRgb(20, 200, 20)},
                                {qRgb(20, 20, 220), qRgb(230, 230, 20)}};
    QImage upright(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            upright.setPixel(x, y, colours[y / 32][x / 48]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const QByteArray jpeg = TestEncoder::jpeg(storedAs(upright, c.row, c.column));
        const ImportedPicture picture = PictureImport::decode(withOrientation(jpeg, c.tag));
        ASSERT_TRUE(picture.ok()) << picture.problem.toStdString();
        ASSERT_EQ(picture.image.size(), upright.size());
        for (int qy = 0; qy < 2; ++qy)
            for (int qx = 0; qx < 2; ++qx)
                expectNear(picture.image.pixel(24 + 48 * qx, 16 + 32 * qy), colours[qy][qx], 30);
    }
}

// ---- hostile files ----------------------------------------------------------

// A good 64 × 64 PNG with one more chunk after its header.
QByteArray pngWith(const QByteArray& chunk) {
    QByteArray png = encoded(halves(64, 64), "PNG");
    return png.insert(8 + 12 + 13, chunk);
}

// A chunk that claims far more than the file holds, like the 381-byte file
// whose text chunk claimed 2 GB.
QByteArray claimingChunk(const char* type, const QByteArray& start) {
    return pngChunk(type, start, 2113929253u);
}

// A chunk that holds what it claims: zlib data that inflates to 24 MB.
QByteArray textBomb() {
    const QByteArray zeros(24 << 20, '\0');
    const QByteArray packed = qCompress(zeros, 9).mid(4); // qCompress puts the length first
    const QByteArray data = QByteArray("Comment\0\0", 9) + packed;
    return pngChunk("zTXt", data, quint32(data.size()));
}

// A good TIFF whose orientation entry is made a description claiming 2 GB.
QByteArray tiffClaimingText() {
    QByteArray tiff = TestEncoder::tiff(halves(64, 64));
    const QByteArray orientation("\x12\x01\x03\x00\x01\x00\x00\x00", 8); // 274, SHORT, 1
    const qsizetype at = tiff.indexOf(orientation);
    EXPECT_GT(at, 0);
    const QByteArray description("\x0e\x01\x02\x00\xf0\xff\xff\x7f\x08\x00\x00\x00", 12);
    return tiff.replace(at, 12, description);
}

#ifdef ZELVO_WATCHES_ALLOCATIONS
std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};

void noteAllocation(const volatile void*, std::size_t size) {
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size))
        ;
}
void noteFree(const volatile void*) {}
#endif

// The largest single allocation made while decoding, as the sanitizer's
// allocator sees it.
std::size_t largestAllocationDecoding(const QByteArray& bytes, ImportedPicture* picture) {
#ifdef ZELVO_WATCHES_ALLOCATIONS
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree);
    EXPECT_TRUE(hooked);
    largest = 0;
    watching = true;
    *picture = PictureImport::decode(bytes);
    watching = false;
    return largest;
#else
    *picture = PictureImport::decode(bytes);
    return 0;
#endif
}

// Whatever a chunk, tag or marker claims, decoding takes memory in proportion
// to the picture and the file, never to the claim.
TEST(PictureImport, ClaimsInAFileDoNotDriveAllocation) {
#ifndef ZELVO_WATCHES_ALLOCATIONS
    GTEST_SKIP() << "allocations are watched in the sanitizer build";
#endif
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"tEXt", pngWith(claimingChunk("tEXt", "Comment\0hello"))},
        {"zTXt", pngWith(claimingChunk("zTXt", QByteArray("Comment\0\0\x78\x9c", 11)))},
        {"iTXt", pngWith(claimingChunk("iTXt", QByteArray("Comment\0\0\0\0\0hello", 18)))},
        {"iCCP", pngWith(claimingChunk("iCCP", QByteArray("icc\0\0\x78\x9c", 7)))},
        {"eXIf", pngWith(claimingChunk("eXIf", "MM"))},
        {"unknown", pngWith(claimingChunk("ruSt", "abc"))},
        {"zTXt inflating to 24 MB", pngWith(textBomb())},
        {"TIFF description", tiffClaimingText()},
    };
    constexpr std::size_t kBound = 16 << 20; // a 64 × 64 picture needs a few kilobytes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedPicture picture;
        EXPECT_LT(largestAllocationDecoding(c.bytes, &picture), kBound);
        EXPECT_TRUE(picture.ok() || !picture.problem.isEmpty());
    }
}

// ---- what a file is ----------------------------------------------------------

// A pipe, a socket or a device is refused without being read: reading a pipe
// nobody writes to would wait for ever.
TEST(PictureImport, RefusesWhatIsNoOrdinaryFile) {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString socket = folder.filePath("socket.png");
    ASSERT_TRUE(makeSocketFile(socket));
    for (const QString& path : {pipe, socket, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        auto reading =
            std::async(std::launch::async, [&path] { return PictureImport::readFile(path); });
        if (reading.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "still waiting on the file";
            // A writer that comes and goes lets the blocked open return.
            ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
        }
        const ImportedPicture picture = reading.get();
        EXPECT_FALSE(picture.ok());
        EXPECT_TRUE(picture.problem.contains(QStringLiteral("not an ordinary file")))
            << picture.problem.toStdString();
    }
}

// Too small or too thin a picture would make a board of one colour.
TEST(PictureImport, RefusesPicturesTooSmallOrThinForABoard) {
    QTemporaryDir folder;
    struct Case {
        QSize size;
        const char* says; // nullptr: accepted
    };
    const Case cases[] = {
        {{1, 1}, "at least 64 pixels"},
        {{5000, 1}, "at least 64 pixels"},
        {{63, 200}, "at least 64 pixels"},
        {{64, 64}, nullptr},
        {{512, 64}, nullptr},
        {{64, 512}, nullptr},
        {{520, 64}, "long side at most 8 times"},
        {{2000, 240}, "long side at most 8 times"},
    };
    for (const Case& c : cases) {
        const QString path =
            folder.filePath(QStringLiteral("%1x%2.png").arg(c.size.width()).arg(c.size.height()));
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(halves(c.size.width(), c.size.height()).save(path, "PNG"));
        const ImportedPicture picture = PictureImport::readFile(path);
        if (!c.says) {
            EXPECT_TRUE(picture.ok()) << picture.problem.toStdString();
            continue;
        }
        EXPECT_FALSE(picture.ok());
        EXPECT_TRUE(picture.problem.contains(QLatin1String(c.says)))
            << picture.problem.toStdString();
    }
}

} // namespace
