// Pictures of the player's own: chosen in PLAY LEVEL, dropped on the menu,
// framed with the keys and the mouse, kept, removed; hostile files refused
// with a message and nothing lost; their records in the records table.
#include "ScreensFixture.h"
#include "support/PngChunk.h"
#include "support/SocketFile.h"

#include "app/PictureLibrary.h"
#include "dialogs/FrameDialog.h"
#include "dialogs/FramePreview.h"
#include "dialogs/NewGameDialog.h"
#include "dialogs/OwnPictures.h"
#include "dialogs/RecordsDialog.h"
#include "platform/PictureImport.h"
#include "play/LevelTable.h"
#include "play/Records.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cstring>

namespace {

constexpr int kPlay = 1;

QImage halves(int width, int height, QRgb left, QRgb right) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? left : right);
    return image;
}

// A well-formed PNG header claiming 60 000 × 60 000 pixels, with a scrap of data.
QByteArray hugePng() {
    QByteArray header = bigEndian(60000) + bigEndian(60000);
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           pngChunk("IEND", {});
}

// A JPEG whose frame header is made to claim 60 000 × 60 000 pixels.
QByteArray hugeJpeg() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    halves(64, 64, qRgb(255, 0, 0), qRgb(0, 0, 255)).save(&buffer, "JPEG");
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GT(frame, 0);
    bytes.replace(frame + 5, 4, bigEndian((60000u << 16) | 60000u));
    return bytes;
}

// A GIF with its header and colours and no image at all.
QByteArray gifWithoutFrame() {
    return QByteArray("GIF89a\x08\x00\x08\x00\x80\x00\x00"
                      "\x00\x00\x00\xff\xff\xff\x3b",
                      20);
}

class OwnPicturesTest : public ScreensTest {
  protected:
    OwnPicturesTest() {
        QStandardPaths::setTestModeEnabled(true);
        QDir(PictureLibrary::defaultFolder()).removeRecursively();
    }
    ~OwnPicturesTest() override {
        QDir(PictureLibrary::defaultFolder()).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = files_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
    QString writeImage(const QString& name, const QImage& image, const char* format = "PNG") {
        const QString path = files_.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // Chooses the file in PLAY LEVEL and plays it: the picture is kept.
    QString keep(const QString& name, const QImage& image) {
        NewGameDialog dialog(app_->window(), &prompter_);
        EXPECT_TRUE(dialog.ownPictures().usePictureFile(writeImage(name, image)));
        QTest::mouseClick(dialog.control(kPlay), Qt::LeftButton);
        return dialog.ownPictures().chosenId();
    }
    const ScriptedPrompter::Box* lastBox() const {
        return prompter_.boxes.empty() ? nullptr : &prompter_.boxes.back();
    }

    QTemporaryDir files_;
};

TEST_F(OwnPicturesTest, ListOffersKeptPicturesThenYourPicture) {
    NewGameDialog dialog(app_->window(), &prompter_);
    QComboBox* list = dialog.list(NewGameDialog::kBackgroundList);
    EXPECT_EQ(list->count(), 10);
    EXPECT_EQ(list->itemText(9), QString::fromUtf8(OwnPictures::kChooseText));

    // A square picture needs no frame: it is scaled, stored, listed and chosen.
    const QString path =
        writeImage("square.png", halves(500, 500, qRgb(250, 0, 0), qRgb(0, 0, 250)));
    ASSERT_TRUE(dialog.ownPictures().usePictureFile(path));
    EXPECT_EQ(prompter_.dialogsRun, 0);
    EXPECT_EQ(list->currentText(), QStringLiteral("square.png"));
    const QString id = dialog.ownPictures().chosenId();

    QTest::mouseClick(dialog.control(kPlay), Qt::LeftButton);
    EXPECT_EQ(GameSetup::instance().customChoice().background, kOwnPictureBackground);
    EXPECT_EQ(GameSetup::instance().customChoice().pictureId, id.toStdString());
    const QImage stored(PictureLibrary().folder() + "/" + id + ".png");
    ASSERT_EQ(stored.size(), QSize(336, 336));
    EXPECT_EQ(PictureLibrary::idOf(stored), id);
    EXPECT_EQ(stored.pixel(10, 10), qRgb(250, 0, 0));
    EXPECT_EQ(stored.pixel(325, 325), qRgb(0, 0, 250));

    // The next dialog offers it again, with its picture.
    NewGameDialog again(app_->window(), &prompter_);
    QComboBox* next = again.list(NewGameDialog::kBackgroundList);
    ASSERT_EQ(next->count(), 11);
    EXPECT_EQ(next->itemText(9), QStringLiteral("square.png"));
    EXPECT_FALSE(next->itemIcon(9).isNull());
}

TEST_F(OwnPicturesTest, DeleteRemovesTheChosenPictureAfterAsking) {
    const QString id = keep("one.png", halves(64, 64, qRgb(9, 9, 9), qRgb(9, 9, 9)));
    NewGameDialog dialog(app_->window(), &prompter_);
    QComboBox* list = dialog.list(NewGameDialog::kBackgroundList);
    list->setCurrentIndex(list->findData(id));
    prompter_.answers = {MessageBox::IdNo, MessageBox::IdYes};
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->currentText(), QStringLiteral("one.png")); // No keeps it
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->findData(id), -1);
    EXPECT_TRUE(PictureLibrary().load(id).isNull());
    EXPECT_EQ(PictureLibrary().nameOf(id), QStringLiteral("one.png")); // for the records
    // The game's own backgrounds are not removed.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->count(), 10);
}

TEST_F(OwnPicturesTest, FramingKeysMoveAndSizeTheSquare) {
    // 800 × 400, shown at 420 × 210: a key's step is two of the picture's pixels.
    FrameDialog dialog(halves(800, 400, qRgb(200, 0, 0), qRgb(0, 200, 0)), "wide.png", nullptr);
    dialog.show();
    FramePreview* preview = dialog.preview();
    EXPECT_EQ(dialog.focusWidget(), preview);           // the keys go to the frame at once
    EXPECT_EQ(dialog.frame(), QRect(200, 0, 400, 400)); // centred, as large as fits
    QTest::keyClick(preview, Qt::Key_Right);
    EXPECT_EQ(dialog.frame(), QRect(202, 0, 400, 400));
    QTest::keyClick(preview, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(dialog.frame(), QRect(222, 0, 400, 400));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(preview, Qt::Key_Minus);
    EXPECT_EQ(dialog.frame(), QRect(242, 20, 360, 360));
    QTest::keyClick(preview, Qt::Key_Down);
    EXPECT_EQ(dialog.frame(), QRect(242, 22, 360, 360));
    for (int i = 0; i < 50; ++i)
        QTest::keyClick(preview, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(dialog.frame(), QRect(440, 22, 360, 360)); // stops at the edge
    EXPECT_EQ(dialog.framedPicture(336).pixel(168, 168), qRgb(0, 200, 0));
    QTest::keyClick(preview, Qt::Key_Home);
    EXPECT_EQ(dialog.frame(), QRect(200, 0, 400, 400));
    // The mouse: a press outside the frame puts it there, a drag carries it.
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(20, 100));
    EXPECT_EQ(dialog.frame(), QRect(0, 0, 400, 400));
    QTest::mouseMove(preview, QPoint(60, 100));
    EXPECT_EQ(dialog.frame(), QRect(76, 0, 400, 400));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(60, 100));
    EXPECT_EQ(dialog.framedPicture(336).size(), QSize(336, 336));
    // Return keeps the square.
    QTest::keyClick(preview, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Growing and shrinking take the same step whatever modifier a layout needs to
// type the key: "+" is Shift+= on many, and the keypad's keys carry their own.
TEST_F(OwnPicturesTest, FramingSizeKeysTakeOneStepHoweverTyped) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int perSide; // in the picture's pixels
    };
    const Case cases[] = {
        {Qt::Key_Plus, Qt::ShiftModifier, 2},    {Qt::Key_Plus, Qt::NoModifier, 2},
        {Qt::Key_Plus, Qt::KeypadModifier, 2},   {Qt::Key_Equal, Qt::NoModifier, 2},
        {Qt::Key_Minus, Qt::NoModifier, -2},     {Qt::Key_Minus, Qt::ShiftModifier, -2},
        {Qt::Key_Minus, Qt::KeypadModifier, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.modifiers.toInt());
        // 840 × 420, shown at half size: a step is two of the picture's pixels.
        FrameDialog dialog(halves(840, 420, qRgb(200, 0, 0), qRgb(0, 200, 0)), "wide.png", nullptr);
        for (int i = 0; i < 10; ++i) // room to grow
            QTest::keyClick(dialog.preview(), Qt::Key_Minus);
        ASSERT_EQ(dialog.frame(), QRect(230, 20, 380, 380));
        QTest::keyClick(dialog.preview(), c.key, c.modifiers);
        EXPECT_EQ(dialog.frame(),
                  QRect(230, 20, 380, 380).adjusted(-c.perSide, -c.perSide, c.perSide, c.perSide));
    }
}

void turnWheel(QWidget* widget, int angle) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), {}, QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The wheel sizes the frame about its centre, eight steps a notch; a press
// outside the frame centres it there, across and down.
TEST_F(OwnPicturesTest, FramingWheelSizesAndPressCentres) {
    FrameDialog dialog(halves(840, 420, qRgb(200, 0, 0), qRgb(0, 200, 0)), "wide.png", nullptr);
    dialog.show();
    FramePreview* preview = dialog.preview();
    turnWheel(preview, -5 * 120);
    EXPECT_EQ(dialog.frame(), QRect(290, 80, 260, 260));
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(100, 75));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(100, 75));
    EXPECT_EQ(dialog.frame(), QRect(70, 20, 260, 260)); // its centre on (200, 150)
    turnWheel(preview, 120);
    EXPECT_EQ(dialog.frame(), QRect(54, 4, 292, 292));
    turnWheel(preview, 60); // less than a notch
    EXPECT_EQ(dialog.frame(), QRect(54, 4, 292, 292));
}

// A picture is kept only when it is played: files opened in a dialog that is
// then cancelled push no kept picture out, least of all one with records.
TEST_F(OwnPicturesTest, PicturesAreKeptOnlyWhenPlayed) {
    QString keptId;
    {
        NewGameDialog dialog(app_->window(), &prompter_);
        ASSERT_TRUE(dialog.ownPictures().usePictureFile(
            writeImage("kept.png", halves(64, 64, qRgb(1, 2, 3), qRgb(4, 5, 6)))));
        keptId = dialog.ownPictures().chosenId();
        QTest::mouseClick(dialog.control(kPlay), Qt::LeftButton);
    }
    ASSERT_FALSE(PictureLibrary().load(keptId).isNull());
    QString lastId;
    {
        NewGameDialog dialog(app_->window(), &prompter_);
        for (int i = 0; i < PictureLibrary::kKept + 1; ++i)
            ASSERT_TRUE(dialog.ownPictures().usePictureFile(writeImage(
                QStringLiteral("%1.png").arg(i), halves(64, 64, qRgb(i, 0, 0), qRgb(0, i, 0)))));
        lastId = dialog.ownPictures().chosenId();
        dialog.reject();
    }
    EXPECT_FALSE(PictureLibrary().load(keptId).isNull());
    ASSERT_EQ(PictureLibrary().pictures().size(), 1u);
    EXPECT_TRUE(PictureLibrary().load(lastId).isNull());

    // Play keeps the chosen picture, and only that one.
    NewGameDialog dialog(app_->window(), &prompter_);
    for (const char* name : {"a.png", "b.png"})
        ASSERT_TRUE(dialog.ownPictures().usePictureFile(
            writeImage(name, halves(64, 64, qRgb(name[0], 7, 7), qRgb(7, 7, 7)))));
    const QString playedId = dialog.ownPictures().chosenId();
    QTest::mouseClick(dialog.control(kPlay), Qt::LeftButton);
    EXPECT_EQ(GameSetup::instance().customChoice().pictureId, playedId.toStdString());
    const std::vector<OwnPicture> kept = PictureLibrary().pictures();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, playedId);
    EXPECT_EQ(kept[0].name, QStringLiteral("b.png"));
    EXPECT_EQ(kept[1].id, keptId);
}

// Two running copies of the game each add a picture: neither loses the other's.
TEST(PictureLibraryTest, TwoCopiesKeepEachOthersPictures) {
    QTemporaryDir folder;
    PictureLibrary first(folder.path());
    PictureLibrary second(folder.path());
    QImage board(PictureLibrary::kSide, PictureLibrary::kSide, QImage::Format_RGB32);
    board.fill(qRgb(10, 20, 30));
    const QString one = first.add(board, "one.png");
    board.fill(qRgb(30, 20, 10));
    const QString two = second.add(board, "two.png");
    board.fill(qRgb(90, 90, 90));
    const QString three = first.add(board, "three.png");
    ASSERT_TRUE(second.remove(one));

    const PictureLibrary after(folder.path());
    std::vector<QString> ids;
    for (const OwnPicture& picture : after.pictures())
        ids.push_back(picture.id);
    EXPECT_EQ(ids, (std::vector<QString>{three, two}));
    EXPECT_EQ(after.nameOf(one), QStringLiteral("one.png"));
    EXPECT_EQ(after.nameOf(two), QStringLiteral("two.png"));
    EXPECT_EQ(after.nameOf(three), QStringLiteral("three.png"));
}

// A picture dropped on the menu opens PLAY LEVEL with it chosen, after the
// frame for one that is not square; Play starts it.
TEST_F(OwnPicturesTest, DropOnTheMenuOpensPlayLevelWithThePicture) {
    const QString path =
        writeImage("wide.jpg", halves(600, 300, qRgb(240, 0, 0), qRgb(0, 0, 240)), "JPEG");
    EXPECT_FALSE(app_->dispatchFileDrop(path, true)); // the intro takes no drop
    skipIntro();
    settings().setAlwaysShowHelp(false);
    EXPECT_TRUE(app_->dispatchFileDrop(path, true));
    EXPECT_EQ(prompter_.dialogsRun, 0); // asking does nothing

    QString chosenText;
    prompter_.onDialog = [&](QDialog& d) {
        if (auto* frame = dynamic_cast<FrameDialog*>(&d)) {
            frame->show();
            for (int i = 0; i < 20; ++i) // all the way to the blue half
                QTest::keyClick(frame->preview(), Qt::Key_Right, Qt::ShiftModifier);
            prompter_.dialogAnswers.push_back(QDialog::Accepted);
            return;
        }
        auto& dialog = dynamic_cast<NewGameDialog&>(d);
        chosenText = dialog.list(NewGameDialog::kBackgroundList)->currentText();
        dialog.show();
        QTest::mouseClick(dialog.control(kPlay), Qt::LeftButton);
        prompter_.dialogAnswers.push_back(dialog.result());
    };
    ASSERT_TRUE(app_->dispatchFileDrop(path, false));
    EXPECT_EQ(prompter_.dialogsRun, 0); // not inside the drop
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter_.dialogsRun, 2);
    EXPECT_EQ(chosenText, QStringLiteral("wide.jpg"));
    EXPECT_EQ(current(), ScreenId::Game);
    const CustomChoice& choice = GameSetup::instance().customChoice();
    EXPECT_EQ(choice.background, kOwnPictureBackground);
    const QImage stored = PictureLibrary().load(QString::fromStdString(choice.pictureId));
    ASSERT_FALSE(stored.isNull());
    const QRgb middle = stored.pixel(168, 168);
    EXPECT_GT(qBlue(middle), 200);
    EXPECT_LT(qRed(middle), 40);
}

// Files that are no usable picture: a message each that says why, and the
// kept pictures and the choice stay as they were.
TEST_F(OwnPicturesTest, HostileFilesGiveAMessageAndLoseNothing) {
    const QString keptId = keep("kept.png", halves(64, 64, 1, 2));
    NewGameDialog dialog(app_->window(), &prompter_);
    OwnPictures& own = dialog.ownPictures();
    QComboBox* list = dialog.list(NewGameDialog::kBackgroundList);
    list->setCurrentIndex(list->findData(keptId));
    const int count = list->count();

    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        halves(300, 300, qRgb(1, 2, 3), qRgb(4, 5, 6)).save(&buffer, "JPEG");
    }
    const QString socketPath = files_.filePath("socket.png");
    ASSERT_TRUE(makeSocketFile(socketPath));
    const QString sparse = files_.filePath("huge.jpg");
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(2LL << 30)); // 2 GB, holding no data
    }
    struct Case {
        QString path;
        const char* says;
    };
    const Case cases[] = {
        {write("notes.png", "These are words, not pixels.\n"), "not a picture in a format"},
        {write("cut.jpg", jpeg.left(jpeg.size() / 2)), "damaged or cut short"},
        {write("claims.png", hugePng()), "60000 × 60000 pixels"},
        {write("claims.jpg", hugeJpeg()), "too large"},
        {write("empty.gif", gifWithoutFrame()), "holds no picture"},
        {write("nothing.bmp", {}), "is empty"},
        {socketPath, "not an ordinary file"},
        {sparse, "2048 MB"},
        {files_.filePath("gone.png"), "not there"},
        {files_.path(), "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompter_.boxes.clear();
        EXPECT_FALSE(own.usePictureFile(c.path));
        ASSERT_NE(lastBox(), nullptr);
        EXPECT_TRUE(lastBox()->text.contains(QString::fromUtf8(c.says)))
            << lastBox()->text.toStdString();
        EXPECT_TRUE(lastBox()->text.startsWith(QStringLiteral("zelvo cannot use “")));
        EXPECT_EQ(list->count(), count);
        EXPECT_EQ(own.chosenId(), keptId);
        EXPECT_EQ(PictureLibrary().pictures().size(), 1u);
        EXPECT_FALSE(PictureLibrary().load(keptId).isNull());
    }
}

TEST_F(OwnPicturesTest, RecordsShowThePictureAndItsName) {
    const std::string id =
        keep("beach.png", halves(64, 64, qRgb(0, 90, 200), qRgb(240, 220, 160))).toStdString();
    const LevelEntry square{"--", "Custom Level", 1, 2, kOwnPictureBackground, 0};
    Records records(settings().records());
    records.submit(Records::pictureKey(square, id), 75, 12, 20261215);
    records.submit(Records::pictureKey(square, "00000000deadbeef"), 80, 20, 20261215);
    for (const auto& [name, value] : records.held())
        settings().setRecord(name, value);

    RecordsDialog table(settings(), app_->window());
    QTableWidget* rows = table.table();
    const int last = rows->rowCount() - 1;
    EXPECT_EQ(rows->item(last - 1, 0)->text(),
              QStringLiteral("Your picture: 00000000deadbeef, Square, Large"));
    EXPECT_TRUE(rows->item(last - 1, 0)->icon().isNull()); // a picture never kept here
    EXPECT_EQ(rows->item(last, 0)->text(),
              QStringLiteral("Your picture: beach.png, Square, Large"));
    EXPECT_FALSE(rows->item(last, 0)->icon().isNull());
    EXPECT_EQ(rows->item(last, 1)->text(), QStringLiteral("00:01:15"));
    EXPECT_EQ(rows->item(last, 3)->text(), QStringLiteral("12"));
}

} // namespace
