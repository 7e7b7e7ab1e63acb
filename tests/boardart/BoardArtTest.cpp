// The board pictures are cut into tiles; on the smallest tiles a player must
// still be able to tell every tile from every other one.
#include "art/BoardArt.h"
#include "puzzle/TileShape.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int BoardSize = 336;
constexpr double LeastDifference = 6.0; // mean absolute difference, 0..255 per channel

const char* const pictureNames[] = {"Portal", "Forest Floor", "Hoover Dam", "Sidewalk",
                                    "Ruins",  "Waterfall",    "Dragon",     "Swirl"};

struct TileBox {
    int left;
    int top;
    bool downward;
};

struct Cutting {
    const char* name;
    TileShapeKind kind;
    int size;
    std::vector<TileBox> boxes;
};

// The Small cuttings of the three tessellations.
std::vector<Cutting> smallCuttings() {
    Cutting square{"square", TileShapeKind::Square, 24, {}};
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 14; ++c)
            square.boxes.push_back({c * 24, r * 24, false});
    Cutting hexagon{"hexagon", TileShapeKind::Hexagon, 24, {}};
    for (int r = 0; r < 27; ++r)
        for (int c = 0; c < 10; ++c)
            hexagon.boxes.push_back({c * 32 + (r % 2 ? 16 : 0), BoardSize - 24 - r * 12, false});
    Cutting triangle{"triangle", TileShapeKind::Triangle, 28, {}};
    for (int r = 0; r < 12; ++r)
        for (int c = r; c <= 22 - r; ++c)
            triangle.boxes.push_back({c * 14, (11 - r) * 28, (c + r) % 2 == 1});
    return {square, hexagon, triangle};
}

// The colour channels of the pixels a tile shows, in a fixed order, so that
// two tiles of one shape compare position by position.
std::vector<int> tilePixels(const QImage& image, const Cutting& cutting, const TileBox& box) {
    std::vector<int> channels;
    for (int y = 0; y < cutting.size; ++y)
        for (int x = 0; x < cutting.size; ++x) {
            if (!TileShape::covers(cutting.kind, cutting.size, cutting.size, box.downward, x, y))
                continue;
            const QRgb pixel = image.pixel(box.left + x, box.top + y);
            channels.insert(channels.end(), {qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    return channels;
}

double meanDifference(const std::vector<int>& a, const std::vector<int>& b) {
    long sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return double(sum) / double(a.size());
}

// True when the first tile is at least `least` away from the second; stops
// counting as soon as the sum proves it.
bool farEnough(const std::vector<int>& a, const std::vector<int>& b, double least) {
    const long needed = long(least * double(a.size()) + 0.999);
    long sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i] - b[i]);
        if (sum >= needed)
            return true;
    }
    return false;
}

// Descriptions of the pairs of tiles that look alike (at most a few).
std::vector<std::string> alikeTiles(const QImage& image, const Cutting& cutting) {
    std::vector<std::vector<int>> tiles;
    for (const TileBox& box : cutting.boxes)
        tiles.push_back(tilePixels(image, cutting, box));
    std::vector<std::string> alike;
    for (size_t i = 0; i < tiles.size() && alike.size() < 5; ++i)
        for (size_t j = i + 1; j < tiles.size() && alike.size() < 5; ++j) {
            if (tiles[i].size() != tiles[j].size() || tiles[i].empty()) {
                alike.push_back("tiles of unequal size");
                continue;
            }
            if (farEnough(tiles[i], tiles[j], LeastDifference))
                continue;
            const TileBox& a = cutting.boxes[i];
            const TileBox& b = cutting.boxes[j];
            alike.push_back(std::string(cutting.name) + " at (" + std::to_string(a.left) + ", " +
                            std::to_string(a.top) + ") and (" + std::to_string(b.left) + ", " +
                            std::to_string(b.top) +
                            "): " + std::to_string(meanDifference(tiles[i], tiles[j])));
        }
    return alike;
}

void expectEveryTileDistinct(const QImage& image, const std::string& picture) {
    for (const Cutting& cutting : smallCuttings()) {
        const std::vector<std::string> alike = alikeTiles(image, cutting);
        EXPECT_TRUE(alike.empty())
            << picture << ": " << alike.size() << "+ alike pairs, first " << alike.front();
    }
}

QImage jpegRoundTrip(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(image))
        return {};
    return QImage::fromData(bytes, "jpeg");
}

class BoardPicture : public ::testing::TestWithParam<int> {
  protected:
    std::string name() const { return pictureNames[GetParam() - 1]; }
};

TEST_P(BoardPicture, IsAnOpaqueBoardThatRepaintsTheSame) {
    const QImage first = BoardArt::paint(GetParam());
    ASSERT_EQ(first.size(), QSize(BoardSize, BoardSize)) << name();
    EXPECT_FALSE(first.hasAlphaChannel()) << name();
    const QImage second = BoardArt::paint(GetParam());
    EXPECT_TRUE(first == second) << name() << " depends on something besides its code";
}

TEST_P(BoardPicture, EverySmallTileCanBeToldApart) {
    expectEveryTileDistinct(BoardArt::paint(GetParam()), name());
}

TEST_P(BoardPicture, TilesStayDistinctThroughJpeg) {
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        GTEST_SKIP() << "no JPEG writer in this Qt";
    const QImage original = BoardArt::paint(GetParam());
    const QImage decoded = jpegRoundTrip(original);
    ASSERT_EQ(decoded.size(), original.size()) << name();
    expectEveryTileDistinct(decoded.convertToFormat(QImage::Format_RGB32), name() + " as JPEG");
}

INSTANTIATE_TEST_SUITE_P(AllCodes, BoardPicture, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Code" + std::to_string(info.param);
                         });

TEST(BoardArt, OtherCodesGiveNoPicture) {
    for (int code : {-1, 0, 9, 290})
        EXPECT_TRUE(BoardArt::paint(code).isNull()) << code;
}

// The check itself must catch a picture with a flat patch or a repeated motif.
TEST(BoardArt, DistinctnessCheckCatchesFlatAndRepeatedAreas) {
    QImage gradient(BoardSize, BoardSize, QImage::Format_RGB32);
    for (int y = 0; y < BoardSize; ++y)
        for (int x = 0; x < BoardSize; ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 335, y * 255 / 335, (x * 7 + y * 13) % 256));
    QImage flat = gradient;
    flat.fill(qRgb(90, 120, 60));
    for (const Cutting& cutting : smallCuttings()) {
        EXPECT_FALSE(alikeTiles(flat, cutting).empty()) << cutting.name;
        // A ramp steep enough that every tile differs passes, so only alike tiles are flagged.
        EXPECT_TRUE(alikeTiles(gradient, cutting).empty()) << cutting.name;
    }
}

} // namespace
