#pragma once
// Reads a picture file the player chose: JPEG through libjpeg, decoded at a
// fraction of its size when it is far larger than needed; PNG, GIF, TIFF, BMP
// and WebP through Qt's readers. Memory stays bounded whatever the file
// claims, and a file that cannot be used gives a sentence the player can read.
// Then a square of the picture is cut and scaled with a smoothing filter.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

struct ImportedPicture {
    QImage image;    // Format_RGB32, upright; null when the file cannot be used
    QString problem; // why not, as a sentence
    bool ok() const { return !image.isNull(); }
};

class PictureImport {
  public:
    // A larger file is no photo we want in memory at once.
    static constexpr qint64 kMaxFileBytes = 100LL << 20;
    // What one decoded picture may take, for Qt's readers and for ours.
    static constexpr int kAllocationLimitMegabytes = 128;
    static constexpr qint64 kMaxDecodedPixels = (qint64(kAllocationLimitMegabytes) << 20) / 4;
    // libjpeg's working memory (a progressive JPEG keeps all its coefficients).
    static constexpr long kJpegWorkingBytes = 256L << 20;
    // A JPEG is decoded at the smallest eighth whose shorter side keeps this many
    // pixels: twice the board, so that a frame of half the picture stays sharp.
    static constexpr int kLeastSide = 672;

    // A picture smaller than this on a side, or longer than kMostAspect times its
    // shorter side, would make a board of a colour or two.
    static constexpr int kLeastPictureSide = 64;
    static constexpr int kMostAspect = 8;

    // Only an ordinary file is read: a pipe, a socket or a device is refused unopened.
    static ImportedPicture readFile(const QString& path, int leastSide = kLeastSide);
    // The same for bytes in memory; problem is then a phrase without the file's name.
    static ImportedPicture decode(const QByteArray& bytes, int leastSide = kLeastSide);
    // JPEG alone through libjpeg at scale_num/scale_denom = 1/denominator (1, 2, 4 or 8),
    // or the denominator chosen for leastSide when 0. Null when it cannot.
    static QImage decodeJpeg(const QByteArray& bytes, int leastSide, int denominator = 0);

    // Why a picture of this size makes no board; empty when it does.
    static QString shapeProblem(QSize size);

    // The square of the picture, clipped to it, scaled to side × side.
    static QImage cut(const QImage& picture, const QRect& square, int side);

    // "Pictures (*.jpg *.jpeg *.png …)" for the formats that can be read here.
    static QString fileFilter();
    // Qt's format names we accept, those whose reader is installed.
    static QList<QByteArray> formats();
};
