// Feeds arbitrary bytes to the reading of a player's picture file, as JPEG
// (our libjpeg decoder) or any format Qt reads, then frames the picture as the
// frame dialog does and cuts the board from it. Whatever the bytes claim, the
// decoded picture stays within the allocation limit, a refusal says why, and
// a picture always gives a whole board.
#include "FuzzRequire.h"
#include "platform/PictureImport.h"
#include "platform/SquareFrame.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt's readers describe every damaged file they meet; the fuzzer meets little else.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A small least side, so that the fuzzer's little JPEGs reach the scaled decoding.
    const ImportedPicture picture = PictureImport::decode(bytes, 16);
    if (!picture.ok()) {
        require(!picture.problem.isEmpty(), "a refusal says why");
        return 0;
    }
    const QImage& image = picture.image;
    require(image.format() == QImage::Format_RGB32, "pictures come as RGB32");
    require(qint64(image.width()) * image.height() <= PictureImport::kMaxDecodedPixels,
            "the decoded picture stays within the limit");
    SquareFrame frame(image.size());
    require(image.rect().contains(frame.rect()), "the frame starts inside");
    // A few of the moves a player makes, steered by the input's size.
    frame.moveBy(int(size % 7) - 3, int(size % 5) - 2);
    frame.resizeBy(-int(size % 11));
    frame.centreOn({int(size % 97), int(size % 89)});
    require(image.rect().contains(frame.rect()), "the frame stays inside");
    const QImage board = PictureImport::cut(image, frame.rect(), 48);
    require(board.size() == QSize(48, 48), "a framed picture gives a whole board");
    return 0;
}
