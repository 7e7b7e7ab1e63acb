// A custom level on a picture of the player's own: the board is cut from the
// stored picture, and a picture that is gone leaves the colours to play after
// a message.
#include "GameScreenFixture.h"

#include "app/PictureLibrary.h"
#include "play/LevelTable.h"
#include "play/Records.h"
#include "session/SolveLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class OwnPictureLevel : public GameScreenTest {
  protected:
    OwnPictureLevel() {
        QStandardPaths::setTestModeEnabled(true);
        QDir(PictureLibrary::defaultFolder()).removeRecursively();
    }
    ~OwnPictureLevel() override {
        QDir(PictureLibrary::defaultFolder()).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    }
    // A picture whose every pixel tells where it is.
    static QImage stripes() {
        QImage image(PictureLibrary::kSide, PictureLibrary::kSide, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 255 / 335, y * 255 / 335, (x / 12) % 2 ? 200 : 40));
        return image;
    }
    void playOwn(const std::string& id, int shape = 1, int size = 3) {
        play(GameStart::of(LevelSpec{shape, size, kOwnPictureBackground, id}));
    }
};

TEST_F(OwnPictureLevel, TheBoardIsCutFromThePicture) {
    const QImage picture = stripes();
    const QString id = PictureLibrary().add(picture, "stripes.png");
    ASSERT_FALSE(id.isEmpty());
    playOwn(id.toStdString());
    ASSERT_NE(view().level(), nullptr);
    EXPECT_EQ(view().pictureId(), id.toStdString());
    EXPECT_TRUE(prompter_.boxes.empty());
    const Canvas& background = view().painter().background().dc();
    for (const QPoint p : {QPoint(0, 0), QPoint(100, 200), QPoint(335, 335)})
        EXPECT_EQ(background.pixel(p.x(), p.y()) & 0xFFFFFFu, picture.pixel(p) & 0xFFFFFFu);
}

TEST_F(OwnPictureLevel, AGonePictureStartsAfreshWithColoursAndSaysSo) {
    const QString id = PictureLibrary().add(stripes(), "stripes.png");
    ASSERT_TRUE(PictureLibrary().remove(id));
    playOwn(id.toStdString(), 2, 2);
    ASSERT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_TRUE(prompter_.boxes[0].text.contains("no longer among your pictures"));
    ASSERT_NE(view().level(), nullptr);
    EXPECT_EQ(view().currentEntry()->background, 0);
    EXPECT_TRUE(view().pictureId().empty());
    // A tampered id is no file name: it is simply not found.
    prompter_.boxes.clear();
    playOwn("../../settings", 0, 3);
    EXPECT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_EQ(view().currentEntry()->background, 0);
}

TEST(PictureLibrary, KeepsTheNewestTwelveAndSurvivesADamagedIndex) {
    QTemporaryDir folder;
    std::vector<QString> ids;
    {
        PictureLibrary library(folder.path());
        for (int i = 0; i < PictureLibrary::kKept + 1; ++i) {
            QImage picture(PictureLibrary::kSide, PictureLibrary::kSide, QImage::Format_RGB32);
            picture.fill(qRgb(i * 10, 0, 0));
            ids.push_back(library.add(picture, QStringLiteral("p%1.png").arg(i)));
        }
        // Adding a kept picture again puts it first, not twice.
        QImage again(PictureLibrary::kSide, PictureLibrary::kSide, QImage::Format_RGB32);
        again.fill(qRgb(50, 0, 0));
        EXPECT_EQ(library.add(again, "p5 again.png"), ids[5]);
        EXPECT_FALSE(library.add(QImage(10, 10, QImage::Format_RGB32), "small.png").size());
    }
    PictureLibrary library(folder.path());
    ASSERT_EQ(library.pictures().size(), size_t(PictureLibrary::kKept));
    EXPECT_EQ(library.pictures()[0].id, ids[5]);
    EXPECT_EQ(library.pictures()[0].name, QStringLiteral("p5 again.png"));
    EXPECT_EQ(library.pictures()[1].id, ids[12]);
    EXPECT_TRUE(library.load(ids[0]).isNull()); // the oldest went, file and all
    EXPECT_FALSE(QFile::exists(folder.filePath(ids[0] + ".png")));
    EXPECT_EQ(library.nameOf(ids[0]), QStringLiteral("p0.png"));
    EXPECT_EQ(library.load(ids[1]).pixel(0, 0), qRgb(10, 0, 0));

    // A damaged index: the pictures in the folder are still offered.
    QFile index(folder.filePath("index.json"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("{\"recent\": [\"../../etc\"");
    index.close();
    EXPECT_EQ(PictureLibrary(folder.path()).pictures().size(), size_t(PictureLibrary::kKept));
    // Ids are file names: nothing else passes as one.
    for (const char* bad : {"../../settings", "0123456789ABCDEF", "0123456789abcde", ""})
        EXPECT_FALSE(PictureLibrary::isId(QString::fromLatin1(bad))) << bad;
}

} // namespace
