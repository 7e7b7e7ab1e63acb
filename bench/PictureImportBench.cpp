// A 24-megapixel photo (6000 × 4000 JPEG) made into a board picture: the
// whole picture decoded and then scaled, against libjpeg's scaled decoding,
// which does most of the shrinking inside the decoder. The scaled run reports
// its time as a share of the whole one ("of_whole"; the goal is at most 0.25).
#include "platform/PictureImport.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Detail at every scale, as a photo has, so that the decoder does real work.
const QByteArray& photo() {
    static const QByteArray bytes = [] {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        std::mt19937 random(7);
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                const int noise = int(random() % 24);
                const int wave = int(60 * std::sin(x * 0.013) * std::cos(y * 0.021));
                row[x] = qRgb((x * 255 / kWidth + noise) & 255, (128 + wave + noise) & 255,
                              (y * 255 / kHeight + noise / 2) & 255);
            }
        }
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 90);
        return encoded;
    }();
    return bytes;
}

QRect centredSquare(QSize size) {
    const int side = std::min(size.width(), size.height());
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

double wholeSeconds = 0; // per iteration, from the whole run

template <typename Decode> double timeBoards(benchmark::State& state, Decode decode) {
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QImage picture = decode();
        const QImage board = PictureImport::cut(picture, centredSquare(picture.size()), 336);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(board.constBits());
        if (board.size() != QSize(336, 336))
            state.SkipWithError("no board");
    }
    return state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
}

void BM_PictureToBoard_WholeDecode(benchmark::State& state) {
    const QByteArray& bytes = photo();
    wholeSeconds = timeBoards(state, [&] { return PictureImport::decodeJpeg(bytes, 0, 1); });
    state.counters["MB_decoded"] = double(kWidth) * kHeight * 4 / (1 << 20);
}
BENCHMARK(BM_PictureToBoard_WholeDecode)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PictureToBoard_ScaledDecode(benchmark::State& state) {
    const QByteArray& bytes = photo();
    QSize decoded;
    const double seconds = timeBoards(state, [&] {
        ImportedPicture picture = PictureImport::decode(bytes);
        decoded = picture.image.size();
        return picture.image;
    });
    state.counters["MB_decoded"] = double(decoded.width()) * decoded.height() * 4 / (1 << 20);
    if (wholeSeconds > 0)
        state.counters["of_whole"] = seconds / wholeSeconds;
}
BENCHMARK(BM_PictureToBoard_ScaledDecode)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
