#include "platform/PictureImport.h"
#include "TestEncoder.h"
#include "platform/SquareFrame.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

#include <cstdlib>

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

} // namespace
