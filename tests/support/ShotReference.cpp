/*
 * Shrinks a screenshot to the mean colours of its blocks and holds them against a small reference
 * picture. matchesReference saves the full shot first, so a failing test leaves it to look at,
 * then takes the means from meanBlocks. Depending on the environment it writes them as the new
 * reference or counts the blocks that near refuses.
 */
#include "support/ShotReference.h"

#include "support/ShotsFolder.h"

#include <cstdlib>

namespace {
// Per channel and block, out of 255.
constexpr int kTolerance = 6;

// All three channels must be within kTolerance: a red of 100 against 106 passes, 100 against 107
// fails whatever green and blue are.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}
} // namespace

QImage meanBlocks(const QImage& image, const QRect& area, int block) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Integer division drops the rest at the right and bottom: 100 pixels in blocks of 16 give 6
    // blocks, and the last 4 columns go unread.
    QImage blocks(area.width() / block, area.height() / block, QImage::Format_RGB32);
    for (int by = 0; by < blocks.height(); ++by)
        for (int bx = 0; bx < blocks.width(); ++bx) {
            int sum[3] = {0, 0, 0};
            for (int y = 0; y < block; ++y)
                for (int x = 0; x < block; ++x) {
                    const QRgb p =
                        rgb.pixel(area.left() + bx * block + x, area.top() + by * block + y);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                }
            // Adding n / 2 rounds to the nearest: with n = 64 a sum of 100 gives 132 / 64 = 2,
            // where plain division gives 1.
            const int n = block * block;
            blocks.setPixel(bx, by,
                            qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
        }
    return blocks;
}

::testing::AssertionResult matchesReference(const QImage& image, const QRect& area, int block,
                                            const QString& folder, const QString& name) {
    const QString shot = shotsFolder() + "/" + name + ".png";
    if (!image.save(shot))
        return ::testing::AssertionFailure() << "could not save " << shot.toStdString();
    const QImage blocks = meanBlocks(image, area, block);
    const QString reference = folder + "/" + name + ".png";
    if (std::getenv("ZELVO_WRITE_SHOT_REFERENCES")) {
        if (!blocks.save(reference))
            return ::testing::AssertionFailure() << "could not write " << reference.toStdString();
        return ::testing::AssertionSuccess();
    }
    // A file that cannot be read loads as a null image of size 0 × 0, which the size test below
    // catches before pixels are compared.
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    if (expected.size() != blocks.size())
        return ::testing::AssertionFailure() << "no reference " << reference.toStdString();
    int off = 0;
    for (int y = 0; y < blocks.height(); ++y)
        for (int x = 0; x < blocks.width(); ++x)
            off += !near(blocks.pixel(x, y), expected.pixel(x, y));
    if (off > 0)
        return ::testing::AssertionFailure() << off << " blocks of " << name.toStdString()
                                             << " differ; see " << shot.toStdString();
    return ::testing::AssertionSuccess();
}
