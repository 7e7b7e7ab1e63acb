/*
 * Checks how GameApp passes commands, mouse, timer, paint and close events on to its listeners,
 * and what its window shows. The recording listeners write each call as a line into one shared
 * log, so a test can compare receivers, arguments and order together. Some tests call the dispatch
 * functions directly, others go through a real window and the Qt event loop. The fixture registers
 * no listener by itself: a test adds those it needs, or binds one to a timer id.
 */
#include "RecordingListener.h"
#include "app/GameApp.h"
#include "app/MessageLoop.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class AppFrameTest : public ::testing::Test {
  protected:
    AppFrameTest() : app({settingsFile.path(), &prompter, &sound}) {}

    void addListeners(std::initializer_list<RecordingListener*> all) {
        for (RecordingListener* l : all)
            app.addListener(l);
    }
    // Runs the application's loop until something quits it; a guard ends a hung one.
    static int runLoop() {
        // Without the guard a loop that nobody quits would hang the whole test run; -99 is a code
        // that none of the tests expects, so it shows up as a failure.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
        guard.start(10000);
        return QCoreApplication::exec();
    }
    // Waits until the window is exposed, so by then the log may hold paint and show lines. Tests
    // that use it filter the log or clear the recorded rectangles first.
    QWindow* shownWindow() {
        app.createWindow();
        app.show();
        QWindow* handle = app.window()->windowHandle();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(handle));
        return handle;
    }

    // Members are built in this order and destroyed in reverse: the settings file, prompter and
    // player must exist before app, which is given their path and addresses, and must outlast it.
    TempSettingsFile settingsFile;
    ScriptedPrompter prompter;
    RecordingSoundPlayer sound;
    GameApp app;
    QStringList log;
    RecordingListener a{"a", log};
    RecordingListener b{"b", log};
    RecordingListener c{"c", log};
};

TEST_F(AppFrameTest, WindowHasTheGameSizeTitleAndFixedClientArea) {
    app.createWindow();
    QWidget* window = app.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "zelvo v1.0");
    EXPECT_EQ(window->size(), QSize(537, 474));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(app.clientWidth(), 537);
    EXPECT_EQ(app.clientHeight(), 474);
    EXPECT_EQ(app.windowDC().width(), 537);
    EXPECT_TRUE(window->windowIcon().isNull()); // given once the window is up
    app.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->windowIcon().isNull(); }, 5000));
}

TEST_F(AppFrameTest, HandledResultsAreOredAndEveryListenerIsCalled) {
    addListeners({&a, &b, &c});
    // Only the middle listener says handled. Stopping at the first true would lose c's lines, and
    // keeping just the last answer would return false.
    b.handled = true;
    EXPECT_TRUE(app.dispatchCommand(7, 0, 0));
    EXPECT_TRUE(app.dispatchMouseDown(MouseKeys::LeftButton, 1, 2));
    EXPECT_TRUE(app.dispatchMouseUp(0, 1, 2));
    EXPECT_TRUE(app.dispatchMouseMove(0, 1, 2));
    EXPECT_EQ(log, QStringList({"a command 7", "b command 7", "c command 7", "a down 1 1,2",
                                "b down 1 1,2", "c down 1 1,2", "a up 0 1,2", "b up 0 1,2",
                                "c up 0 1,2", "a move 0 1,2", "b move 0 1,2", "c move 0 1,2"}));
    b.handled = false;
    EXPECT_FALSE(app.dispatchCommand(7, 0, 0));
    EXPECT_FALSE(app.dispatchMouseMove(MouseKeys::RightButton, 1, 2));
}

// With nobody to ask, the combined answer stays at false.
TEST_F(AppFrameTest, NoListenersMeansNotHandled) {
    EXPECT_FALSE(app.dispatchCommand(1, 0, 0));
    EXPECT_FALSE(app.dispatchMouseDown(MouseKeys::LeftButton, 0, 0));
    EXPECT_FALSE(app.dispatchMouseMove(0, 0, 0));
}

TEST_F(AppFrameTest, MoveWithEitherButtonHeldIsADrag) {
    addListeners({&a});
    app.dispatchMouseMove(MouseKeys::LeftButton, 3, 4);
    app.dispatchMouseMove(MouseKeys::RightButton, 3, 4);
    // The state 20 is MiddleButton 16 plus Shift 4. Neither the left bit 1 nor the right bit 2 is
    // set, so this is logged as a plain move.
    app.dispatchMouseMove(MouseKeys::MiddleButton | MouseKeys::Shift, 3, 4);
    EXPECT_EQ(log, QStringList({"a drag 1 3,4", "a drag 2 3,4", "a move 20 3,4"}));
}

TEST_F(AppFrameTest, OneRefusalKeepsTheWindowOpenButEveryoneIsAsked) {
    addListeners({&a, &b, &c});
    QWindow* window = shownWindow();
    b.mayClose = false;
    window->close();
    // Filtered, because showing the window has logged other calls already. The line from c proves
    // that b's refusal does not cut the round short.
    EXPECT_EQ(log.filter("close"), QStringList({"a close", "b close", "c close"}));
    EXPECT_TRUE(app.window()->isVisible());
}

TEST_F(AppFrameTest, AgreedCloseHidesTheWindowAndEndsTheLoopWithZero) {
    addListeners({&a, &b});
    QWindow* window = shownWindow();
    // The zero timer fires only once the loop runs, so the close happens inside exec, as it would
    // when a player closes the window.
    QTimer::singleShot(0, window, [window] { window->close(); });
    EXPECT_EQ(runLoop(), 0);
    EXPECT_EQ(log.filter("close").size(), 2);
    EXPECT_FALSE(app.window()->isVisible());
}

TEST_F(AppFrameTest, WithoutListenersTheWindowCloses) {
    shownWindow();
    // Here the close is dispatched before the loop has started, and the loop must still end with 0
    // when it is entered afterwards.
    EXPECT_TRUE(app.dispatchClose());
    EXPECT_EQ(runLoop(), 0);
    EXPECT_FALSE(app.window()->isVisible());
}

TEST_F(AppFrameTest, PostQuitEndsTheLoopWithItsCode) {
    shownWindow();
    // QCoreApplication::exit does nothing while no loop is running, so the code 3 has to be kept
    // until exec starts; if it were lost, the guard would return -99.
    app.postQuit(3);
    EXPECT_EQ(runLoop(), 3);
}

TEST_F(AppFrameTest, RebindingATimerReplacesTheListenerAndRestartsIt) {
    app.addTimer(5000, 25, &a);
    // The same id again: interval 40 takes the place of 25, and a hears nothing of the tick that
    // is dispatched by hand below.
    app.addTimer(5000, 40, &b);
    EXPECT_EQ(app.timerInterval(5000), 40);
    EXPECT_TRUE(app.dispatchTimer(5000));
    EXPECT_EQ(log, QStringList({"b timer 5000 0"}));
}

TEST_F(AppFrameTest, ATickReachesOnlyTheListenerBoundToItsId) {
    // Neither listener is added to app: binding to a timer id is enough to receive its ticks.
    app.addTimer(5001, 25, &a);
    app.addTimer(6000, 10, &b);
    app.dispatchTimer(6000);
    EXPECT_EQ(log, QStringList({"b timer 6000 0"}));
}

TEST_F(AppFrameTest, RemovedTimersReachNoListener) {
    app.addTimer(5002, 20, &a);
    app.addTimer(5003, 1000, &a);
    app.removeTimer(5002);
    app.removeTimer(4242); // unknown: nothing changes
    // A tick for an id that is no longer bound reports false and is logged by nobody, while the
    // other timer keeps its binding and interval.
    EXPECT_FALSE(app.dispatchTimer(5002));
    EXPECT_FALSE(app.isTimerBound(5002));
    EXPECT_TRUE(app.isTimerBound(5003));
    EXPECT_EQ(app.timerInterval(5003), 1000);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AppFrameTest, RunningTimersTickUntilRemoved) {
    app.addTimer(6000, 10, &a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }));
    EXPECT_EQ(log.first(), "a timer 6000 0");
    app.removeTimer(6000);
    log.clear();
    // At 10 ms a live timer would tick several times in these 50 ms, so an empty log means that it
    // has really stopped.
    QTest::qWait(50);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(AppFrameTest, RightButtonDragLeftOfTheWindowArrivesAsSixteenBitCoordinates) {
    addListeners({&a});
    QWindow* window = shownWindow();
    QTest::mousePress(window, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 10));
    // The capture lasts from press to release, while the pointer is outside the window.
    EXPECT_TRUE(app.hasCapture());
    QTest::mouseMove(window, QPoint(-3, 5));
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(-3, 5));
    EXPECT_FALSE(app.hasCapture());
    // An x of -3 arrives as its unsigned 16-bit form, 65536 - 3 = 65533. The press state 6 is the
    // right button 2 plus Shift 4; at the release the button no longer counts, which leaves 0.
    EXPECT_EQ(log.filter(QRegularExpression("down|drag|up")),
              QStringList({"a down 6 10,10", "a drag 2 65533,5", "a up 0 65533,5"}));
}

TEST_F(AppFrameTest, DoubleClickArrivesAsTwoPresses) {
    addListeners({&a});
    QWindow* window = shownWindow();
    // Qt reports the second press of a double click as an event of its own kind; it must reach the
    // listeners as an ordinary press, or the count would be one.
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_EQ(log.filter("down").size(), 2);
    EXPECT_EQ(log.filter("up").size(), 2);
}

// The screens are made on onShow and paint from then on; the picture the window
// shows straight after show() must still be the black back buffer.
TEST_F(AppFrameTest, FirstPictureIsBlackAndShowComesAfterThePaint) {
    // Paints white from onShow on, so a white pixel in the grabbed picture would betray a paint
    // that came after it.
    struct WhiteOnceShown : RecordingListener {
        using RecordingListener::RecordingListener;
        bool onShow(int command) override {
            paintColour = kWhite;
            return RecordingListener::onShow(command);
        }
    } screens{"a", log};
    addListeners({&screens});
    app.createWindow();
    app.show();
    // Without an alpha channel every pixel reads as opaque, which is what qRgb yields for the
    // comparison below.
    const QImage shown = app.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Stops the test here when the log is too short, since the at() calls below need two entries.
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.at(0), "a paint");
    EXPECT_EQ(log.at(1), "a show 5");
    EXPECT_EQ(screens.paintRects.at(0), (Rect{0, 0, 537, 474}));
    ASSERT_EQ(shown.size(), QSize(537, 474));
    // Counting the pixels gives one failure with a number instead of one for each wrong pixel.
    int notBlack = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            notBlack += qRgb(0, 0, 0) != shown.pixel(x, y);
    EXPECT_EQ(notBlack, 0);
}

TEST_F(AppFrameTest, PaintDrawsTheBackgroundWholeThenListenersInOrderThenCopiesTheArea) {
    addListeners({&a, &b});
    app.createWindow();
    QImage blue(600, 470, QImage::Format_ARGB32_Premultiplied);
    blue.fill(QColor(0, 0, 255));
    app.setBackgroundImage(Picture(blue));
    b.paintColour = rgb(255, 0, 0);
    // The right and bottom edges lie outside the area: it covers columns 10 to 109 and rows 20 to
    // 69, so (109, 69) is its last pixel and (110, 69) is already beyond it.
    const Rect area{10, 20, 110, 70};
    app.dispatchPaint(area);

    EXPECT_EQ(log, QStringList({"a paint", "b paint"}));
    EXPECT_EQ(a.paintRects.at(0), area);
    EXPECT_EQ(app.backBuffer().pixel(500, 400), rgb(0, 0, 255)); // background drawn whole
    EXPECT_EQ(app.backBuffer().pixel(10, 20), rgb(255, 0, 0));
    Canvas& front = app.windowDC();
    EXPECT_EQ(front.pixel(10, 20), rgb(255, 0, 0));
    EXPECT_EQ(front.pixel(109, 69), rgb(255, 0, 0));
    EXPECT_EQ(front.pixel(110, 69), kBlack); // outside the update rectangle
    // The back buffer is blue at this same point, so only the update rectangle was copied to the
    // front.
    EXPECT_EQ(front.pixel(500, 400), kBlack);
}

TEST_F(AppFrameTest, InvalidatedAreaIsPaintedAndShown) {
    addListeners({&a});
    shownWindow();
    // Forgets the rectangles of the first showing, so that the wait below ends on the paint caused
    // by invalidate.
    a.paintRects.clear();
    a.paintColour = rgb(0, 200, 0);
    const Rect area{100, 100, 140, 130};
    app.invalidate(&area);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.paintRects.empty(); }));
    EXPECT_EQ(a.paintRects.at(0), area);
    const QImage shown = app.window()->grab().toImage();
    EXPECT_EQ(shown.pixel(100, 100), rgb(0, 200, 0));
    // One column left of the area, where the green must not reach.
    EXPECT_EQ(shown.pixel(99, 100), kBlack);
}

TEST_F(AppFrameTest, DrawingIntoTheWindowDCIsShownWithoutAPaint) {
    addListeners({&a});
    shownWindow();
    a.paintRects.clear();
    app.windowDC().fill({200, 200, 260, 240}, rgb(250, 250, 0));
    QTest::qWait(0);
    const QImage shown = app.window()->grab().toImage();
    EXPECT_EQ(shown.pixel(230, 220), rgb(250, 250, 0));
    // The yellow came from the drawing alone: no listener was asked to paint, not even for the
    // grab.
    EXPECT_TRUE(a.paintRects.empty());
}

TEST_F(AppFrameTest, MessageLoopShowsTheWindowThenEndsWhenItIsClosed) {
    struct ClosingListener : RecordingListener {
        using RecordingListener::RecordingListener;
        bool onShow(int command) override {
            // Queued rather than called at once, so that onShow returns before the window closes.
            QTimer::singleShot(0, [this] { owner->window()->close(); });
            return RecordingListener::onShow(command);
        }
    } closer{"loop", log};
    MessageLoop loop;
    EXPECT_TRUE(loop.run(app, closer));
    EXPECT_EQ(loop.exitCode(), 0);
    // The test never adds closer itself; run has to attach it to app.
    EXPECT_EQ(closer.owner, &app);
    EXPECT_EQ(log.mid(0, 2), QStringList({"loop paint", "loop show 5"}));
    // This setting belongs to the whole application and outlives the test, so it is set to Qt's
    // default for the tests that follow.
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST(MessageLoopDisplay, IsAvailableOnlyWhenThePlatformCanOpenAWindow) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool available;
    };
    // With no platform named, either display will do. Offscreen needs none, while xcb and the list
    // wayland;xcb need one. Options after a colon, as in xcb:foo=1, must not hide the platform's
    // name.
    const Case cases[] = {
        {"", "", "", false},
        {"", ":0", "", true},
        {"", "", "wayland-0", true},
        {"offscreen", "", "", true},
        {"xcb", "", "", false},
        {"xcb:foo=1", ":1", "", true},
        {"wayland;xcb", "", "", false},
        {"wayland;xcb", ":2", "", true},
    };
    // The environment is shared by the whole process, so the values are taken before the loop
    // overwrites them and are put back after it.
    const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                qgetenv("WAYLAND_DISPLAY")};
    for (const Case& c : cases) {
        qputenv("QT_QPA_PLATFORM", c.platform);
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(MessageLoop::displayAvailable(), c.available)
            << c.platform << " / " << c.display << " / " << c.wayland;
    }
    qputenv("QT_QPA_PLATFORM", saved[0]);
    qputenv("DISPLAY", saved[1]);
    qputenv("WAYLAND_DISPLAY", saved[2]);
}

} // namespace
