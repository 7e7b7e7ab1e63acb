/*
 * Checks how the game window is enlarged by whole factors, and how the command line is read. The
 * first tests call the zoom arithmetic directly, with no window. The ZoomedWindow tests write a
 * settings file, start the application on a pretend screen size, then send mouse and key events
 * and compare the window size, the listener's log, the stored zoom and the pixels. Game
 * coordinates stay the same at each zoom; the window and its pixels are what grow.
 */
#include "app/WindowZoom.h"
#include "RecordingListener.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "store/Settings.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The game's client area at 1×, so its last pixel is (536, 473).
const QSize kClient(537, 474);

// The result stays between 1 and 3. At 3840 by 2110 a window of 4× would measure 2148 by 1896 and
// have room, yet 3 is expected. An empty or negative area gives 1, not 0.
TEST(WindowZoomChoice, LargestWindowThatFitsTheAvailableArea) {
    struct Case {
        QSize available;
        int zoom;
    };
    // The pair around 1114 by 1020 marks the exact limit for 2×: one pixel less each way drops to
    // 1. At 1200 by 1000 the width is enough but the height is 20 short. At 2560 by 1400 a 3×
    // window fails on height, as 3 × 474 is 1422.
    const Case cases[] = {
        {{800, 600}, 1},   {{1366, 768}, 1},  {{1920, 1040}, 2}, {{1920, 1080}, 2},
        {{1600, 1200}, 2}, {{2560, 1400}, 2}, {{1920, 1200}, 2}, {{3840, 2110}, 3},
        {{1113, 1019}, 1}, {{1114, 1020}, 2}, // 2× needs 1074 + 40 by 948 + 72
        {{1200, 1000}, 1},                    // 2400 × 2000 device pixels at a ratio of 2
        {{0, 0}, 1},       {{-1, -1}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowZoom::largestFitting(kClient, c.available), c.zoom)
            << c.available.width() << "x" << c.available.height();
}

// A stored value from 1 to 3 is kept if it fits. One outside that range is ignored and the largest
// fitting zoom is used, which is 3 on this screen.
TEST(WindowZoomChoice, StoredZoomWinsOnlyWhenItIsOneThatFits) {
    const QSize big(3840, 2160);
    EXPECT_EQ(WindowZoom::chosen(1, kClient, big), 1);
    EXPECT_EQ(WindowZoom::chosen(2, kClient, big), 2);
    for (int damaged : {0, -1, 4, 100, INT_MIN})
        EXPECT_EQ(WindowZoom::chosen(damaged, kClient, big), 3) << damaged;
    // A screen too small for the stored zoom: the largest that fits.
    EXPECT_EQ(WindowZoom::chosen(3, kClient, {1280, 1024}), 2);
    EXPECT_EQ(WindowZoom::chosen(3, kClient, {800, 600}), 1);
    // 2× is 948 pixels high, more than the 768 available, so the stored 2 becomes 1.
    EXPECT_EQ(WindowZoom::chosen(2, kClient, {1366, 768}), 1);
    // A stored 1 is respected although 2× would fit here, needing 1114 by 1020.
    EXPECT_EQ(WindowZoom::chosen(1, kClient, {1280, 1024}), 1);
}

// enlarged() multiplies position and size. reduced() has to round outwards, or a partly exposed
// game pixel would be left unpainted.
TEST(WindowZoomChoice, AreasScaleBothWaysWithoutLosingAPixel) {
    EXPECT_EQ(WindowZoom::enlarged(QRegion(3, 4, 5, 6), 2), QRegion(6, 8, 10, 12));
    EXPECT_EQ(WindowZoom::enlarged(QRegion(3, 4, 5, 6), 1), QRegion(3, 4, 5, 6));
    // Screen pixels that show part of a game pixel bring in all of it.
    EXPECT_EQ(WindowZoom::reduced(QRegion(6, 8, 4, 4), 2), QRegion(3, 4, 2, 2));
    // Screen pixel (7, 9) lies in game pixel (3, 4), since 7 / 2 is 3 and 9 / 2 is 4.
    EXPECT_EQ(WindowZoom::reduced(QRegion(7, 9, 1, 1), 2), QRegion(3, 4, 1, 1));
    // Screen pixels 5 and 6 fall in game pixels 1 and 2 at 3×, so an area of 2 by 2 stays 2 by 2
    // instead of shrinking.
    EXPECT_EQ(WindowZoom::reduced(QRegion(5, 5, 2, 2), 3), QRegion(1, 1, 2, 2));
    EXPECT_EQ(WindowZoom::reduced(WindowZoom::enlarged(QRegion(10, 20, 7, 9), 3), 3),
              QRegion(10, 20, 7, 9));
}

// Ctrl is required, and Alt cancels the shortcut. Shift and the keypad flag are tolerated with
// Ctrl, because the plus sign is typed with them on many keyboards. A step of 0 means that the key
// is not a zoom key.
TEST(WindowZoomChoice, KeysThatChangeTheZoom) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    const Case cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 1},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1}, // Ctrl+Shift+= on most layouts
        {Qt::Key_Equal, Qt::ControlModifier, 1},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1},
        {Qt::Key_Minus, Qt::ControlModifier, -1},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, -1},
        {Qt::Key_Plus, Qt::NoModifier, 0},
        {Qt::Key_Minus, Qt::ShiftModifier, 0},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, 0},
        {Qt::Key_A, Qt::ControlModifier, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(WindowZoom::stepFor(event), c.step) << c.key << " " << c.modifiers.toInt();
    }
}

// An error wins over an earlier --help, as the row with -x shows, and an empty argument counts as
// an unknown option, not as a picture name.
TEST(CommandLineTest, HelpVersionAndBadArguments) {
    struct Case {
        std::vector<const char*> args;
        CommandLine::Action action;
        int exitCode;
        const char* textStart;
    };
    const Case cases[] = {
        {{"zelvo"}, CommandLine::Action::Play, 0, ""},
        {{"zelvo", "--help"}, CommandLine::Action::Help, 0, "Usage: zelvo"},
        {{"zelvo", "-h"}, CommandLine::Action::Help, 0, "Usage: zelvo"},
        {{"zelvo", "--version"}, CommandLine::Action::Version, 0, "zelvo 1.0\n"},
        {{"zelvo", "--frobnicate"},
         CommandLine::Action::Error,
         2,
         "zelvo: unknown option '--frobnicate'"},
        {{"zelvo", "a.png", "b.png"},
         CommandLine::Action::Error,
         2,
         "zelvo: one picture at a time"},
        {{"zelvo", "--help", "-x"}, CommandLine::Action::Error, 2, "zelvo: unknown option '-x'"},
        {{"zelvo", ""}, CommandLine::Action::Error, 2, "zelvo: unknown option ''"},
    };
    for (const Case& c : cases) {
        const CommandLine line(int(c.args.size()), c.args.data());
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(line.action(), c.action);
        EXPECT_EQ(line.exitCode(), c.exitCode);
        // rfind with position 0 can match at the start and nowhere else, so this is a prefix test.
        // An empty textStart matches any text, so the Play row checks just the action and exit
        // code.
        EXPECT_EQ(line.text().rfind(c.textStart, 0), 0u) << line.text();
    }
    // Anything that is no option names the picture to play.
    const char* picture[] = {"zelvo", "holiday photo.jpg"};
    const CommandLine withPicture(2, picture);
    EXPECT_EQ(withPicture.action(), CommandLine::Action::Play);
    EXPECT_EQ(withPicture.pictureFile(), "holiday photo.jpg");
    // An error is one line, for standard error.
    const char* bad[] = {"zelvo", "--bad"};
    const std::string error = CommandLine(2, bad).text();
    // The first newline must be the last character, so the message does not run on to a second
    // line.
    EXPECT_EQ(error.find('\n'), error.size() - 1);
}

// A code may follow --game as its own argument or after an equals sign, in either case of letters
// and with or without dashes. A bad or empty code is an error even when --help follows, and a code
// excludes a picture.
TEST(CommandLineTest, GameCodes) {
    struct Case {
        std::vector<const char*> args;
        CommandLine::Action action;
        const char* textStart;
    };
    const Case cases[] = {
        {{"zelvo", "--game", "1EMS-1TVS-MAZ4"}, CommandLine::Action::Play, ""},
        {{"zelvo", "--game=1ems1tvsmaz4"}, CommandLine::Action::Play, ""},
        {{"zelvo", "--game"}, CommandLine::Action::Error, "zelvo: --game needs a game code"},
        {{"zelvo", "--game", "1EMS-1TVS-MAZ5"},
         CommandLine::Action::Error,
         "zelvo: bad game code: This game code has a mistyped"},
        {{"zelvo", "--game", "1EMS\n1TVS-MAZ4"},
         CommandLine::Action::Error,
         "zelvo: bad game code: A game code has only the letters A to Z and the digits 0 to 9."},
        {{"zelvo", "--game=", "--help"},
         CommandLine::Action::Error,
         "zelvo: bad game code: No game code"},
        {{"zelvo", "--game", "1EMS-1TVS-MAZ4", "cat.jpg"},
         CommandLine::Action::Error,
         "zelvo: a game code and a picture cannot be played at once"},
    };
    for (const Case& c : cases) {
        const CommandLine line(int(c.args.size()), c.args.data());
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(line.action(), c.action);
        EXPECT_EQ(line.text().rfind(c.textStart, 0), 0u) << line.text();
        // The one-line rule also covers the row with a newline inside the code: that character
        // must not be copied into the message.
        if (c.action == CommandLine::Action::Error) {
            EXPECT_EQ(line.exitCode(), 2);
            EXPECT_EQ(line.text().find('\n'), line.text().size() - 1) << "one line";
        } else {
            // The optional is checked before it is read. Both spellings must give the same
            // GameCode.
            ASSERT_TRUE(line.gameCode());
            EXPECT_EQ(*line.gameCode(), (GameCode{1, 3, 5, 25, 123456789}));
        }
    }
}

// The game's window at a zoom: what the listeners see stays in game pixels.
class ZoomedWindow : public ::testing::Test {
  protected:
    // The settings have to be on disk before GameApp is constructed. file is local to the inner
    // block, so it is closed and flushed there, before the application opens the same path. The
    // folder is created first because opening a file for writing does not create it. With no
    // content, no file is written.
    void start(const QByteArray& settingsContent = {}) {
        if (!settingsContent.isEmpty()) {
            QDir().mkpath(QFileInfo(settingsFile->path()).absolutePath());
            QFile file(settingsFile->path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(settingsContent);
        }
        // The lambda reads the screen member when it is called, so a test can change screen after
        // start() and the running application sees the new size.
        app = std::make_unique<GameApp>(
            GameAppOptions{settingsFile->path(), &prompter, &sound, [this] { return screen; }});
        app->addListener(&listener);
        app->createWindow();
        app->show();
        window = app->window()->windowHandle();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Reads the file's value apart from the application's own settings object. A missing key gives
    // an invalid QVariant, which tells "not stored" from a stored 0. In the INI format a key
    // without a group belongs to [General].
    QVariant storedZoom() const {
        return QSettings(settingsFile->path(), QSettings::IniFormat).value("WindowZoom");
    }

    // A file of its own for each start: QSettings keeps what it read of a file
    // and reads it again only when its size or time changed, and two values of
    // one length written within the file system's time step look alike.
    std::unique_ptr<TempSettingsFile> settingsFile = std::make_unique<TempSettingsFile>();
    ScriptedPrompter prompter;
    RecordingSoundPlayer sound;
    QSize screen{800, 600}; // the free area of the window's screen, asked each time
    std::unique_ptr<GameApp> app;
    QStringList log;
    RecordingListener listener{"l", log};
    QWindow* window = nullptr;
};

// The stored value and the zoom in use are separate things: a 3 on the middle screen opens at 2
// but must stay 3 in the file. Text that is no number and a number too large for an int are
// treated like a missing choice.
TEST_F(ZoomedWindow, OpensAtTheStoredZoomOrFallsBackToWhatFits) {
    struct Case {
        QByteArray stored;
        QSize screen;
        int zoom;
    };
    const QSize small(800, 600), middle(1280, 1024), large(3840, 2160);
    const Case cases[] = {
        {"", small, 1},
        {"", middle, 2},
        {"2", large, 2},
        {"3", large, 3},
        {"1", large, 1},
        {"3", middle, 2},
        {"3", small, 1},
        {"2", small, 1},
        {"0", middle, 2},
        {"4", small, 1},
        {"-2", large, 3},
        {"zoom!", small, 1},
        {"99999999999", middle, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " on " + std::to_string(c.screen.width()));
        screen = c.screen;
        settingsFile = std::make_unique<TempSettingsFile>();
        start("[General]\nWindowZoom=" + c.stored + "\n");
        EXPECT_EQ(app->zoom(), c.zoom);
        EXPECT_EQ(app->window()->size(), kClient * c.zoom);
        // The client size is reported in game pixels, so it does not change with the zoom.
        EXPECT_EQ(app->clientWidth(), 537);
        EXPECT_EQ(app->clientHeight(), 474);
        // The application is closed before the file is read, so a fallback zoom written on closing
        // would be caught here.
        app.reset();
        if (!c.stored.isEmpty()) { // the choice stays for a larger screen
            EXPECT_EQ(storedZoom().toByteArray(), c.stored);
        }
    }
}

TEST_F(ZoomedWindow, MousePositionsArriveInGamePixelsAtEveryZoom) {
    start();
    for (int zoom : {1, 2, 3}) {
        // setZoom() accepts 2 and 3 although the pretend screen is 800 by 600. The limit set by
        // the screen applies to the zoom at start and to the keys, not to this call. Setting the
        // current zoom again also returns true.
        ASSERT_TRUE(app->setZoom(zoom));
        EXPECT_EQ(app->window()->size(), kClient * zoom);
        log.clear();
        // Every screen pixel of game pixel (100, 50) lands on it.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(100 * zoom, 50 * zoom));
        // This is the last screen pixel of game pixel (120, 60). At 3× it is (362, 182), and
        // dividing by 3 gives 120 and 60.
        QTest::mouseMove(window, QPoint(121 * zoom - 1, 61 * zoom - 1));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(536 * zoom, 473 * zoom));
        // (QTest moves the pointer to each place before pressing or releasing.)
        EXPECT_EQ(log.filter(QRegularExpression("down|drag|up")),
                  QStringList(
                      {"l down 1 100,50", "l drag 1 120,60", "l drag 1 536,473", "l up 0 536,473"}))
            << "zoom " << zoom << ": " << log.join(" / ").toStdString();
    }
}

// Starts from 2 so that a bad value wrongly clamped to 1 or 3 would show. A refused zoom leaves
// both the value and the window size alone.
TEST_F(ZoomedWindow, OnlyOneToThreeAreZooms) {
    start();
    ASSERT_TRUE(app->setZoom(2));
    for (int bad : {0, 4, -1}) {
        EXPECT_FALSE(app->setZoom(bad));
        EXPECT_EQ(app->zoom(), 2);
        EXPECT_EQ(app->window()->size(), kClient * 2);
    }
}

// A key moves the zoom by one step and stores it at once, while the application is still running.
// Steps beyond the largest or smallest zoom change nothing.
TEST_F(ZoomedWindow, KeysChangeTheZoomAtOnceAndKeepIt) {
    start();
    ASSERT_EQ(app->zoom(), 1);
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier); // no room for 2×
    EXPECT_EQ(app->zoom(), 1);
    EXPECT_FALSE(storedZoom().isValid()); // never chosen: not stored
    screen = QSize(3840, 2160);           // the window is on another screen now
    QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(app->zoom(), 2);
    EXPECT_EQ(storedZoom().toInt(), 2);
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier); // already the largest
    EXPECT_EQ(app->zoom(), 3);
    EXPECT_EQ(app->window()->size(), kClient * 3);
    // From 3 these three presses give 2, 1 and again 1.
    QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier); // already the smallest
    EXPECT_EQ(app->zoom(), 1);
    EXPECT_EQ(storedZoom().toInt(), 1);
    // The zoom keys are handled before the listeners, so no command reaches them.
    EXPECT_TRUE(log.filter("command").isEmpty());
}

// On 1280 × 1024 a 3× window would put the toolbar off the screen.
TEST_F(ZoomedWindow, KeysOfferOnlyZoomsThatFitTheScreen) {
    screen = QSize(1280, 1024);
    start("[General]\nWindowZoom=1\n");
    // The first press goes from 1 to 2. The second has no effect, as a 3× window is 1422 pixels
    // high and the screen has 1024.
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(app->zoom(), 2);
    EXPECT_EQ(app->window()->size(), kClient * 2);
    EXPECT_EQ(storedZoom().toInt(), 2);
    EXPECT_EQ(app->largestZoom(), 2);
}

// The level is changed in memory but not saved. The zoom key must then write its own key alone:
// the file keeps level 7, not 12, and gains no "Moves" entry.
TEST_F(ZoomedWindow, KeepingTheZoomWritesNothingElse) {
    screen = QSize(3840, 2160);
    start("[General]\nLevel=7\nAlwaysShowHelp=2\nWindowZoom=1\n");
    app->settings().setLevel(12); // not saved by anyone
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    const QSettings onDisk(settingsFile->path(), QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("Level").toInt(), 7);
    EXPECT_EQ(onDisk.value("AlwaysShowHelp").toInt(), 2);
    EXPECT_EQ(onDisk.value("WindowZoom").toInt(), 2);
    EXPECT_FALSE(onDisk.contains("Moves"));
}

// Game pixel (10, 20) becomes the square from (30, 60) to (32, 62) at 3×. The loop also covers a
// border around it, so smoothing or a shift by one pixel would fail.
TEST_F(ZoomedWindow, PaintShowsEachGamePixelAsASquare) {
    start();
    ASSERT_TRUE(app->setZoom(3));
    Canvas& back = app->backBuffer();
    // The back buffer keeps its size of 537 by 474 at any zoom. Right and bottom edges are
    // exclusive, so the next fill covers one pixel. The listener has no paintColour and draws
    // nothing over it.
    back.fill({0, 0, 537, 474}, kBlack);
    back.fill({10, 20, 11, 21}, 0x00FFFFFF); // one white game pixel
    app->invalidate();
    QCoreApplication::processEvents();
    const QImage shown = app->window()->grab().toImage();
    for (int y = 57; y <= 66; ++y)
        for (int x = 27; x <= 36; ++x) {
            const bool inside = x >= 30 && x < 33 && y >= 60 && y < 63;
            // The mask drops the alpha byte, so only the colour is compared.
            EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFF, inside ? 0xFFFFFFu : 0u) << x << "," << y;
        }
}

} // namespace
