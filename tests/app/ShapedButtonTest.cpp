/*
 * Drives a round button inside a shown game window with simulated mouse events and checks its
 * state, the picture it shows and the commands that reach the window's listener. The fixture
 * builds the application and window first, then a test creates the button, sends events to the
 * window, and runs the event loop before reading commands or pixels. The listener named frame
 * shares its log with the tests, which use it to tell whether a click went to the button or to the
 * window behind it.
 */
#include "app/ShapedButton.h"
#include "RecordingListener.h"
#include "app/GameApp.h"
#include "app/WindowZoom.h"
#include "support/TestDoubles.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The size is that of kRect, 176 - 100 by 178 - 100. With one flat colour per picture, a single
// pixel tells which picture is shown.
Picture solid(QColor colour) {
    QImage image(76, 78, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return Picture(image);
}

// The three colours passed must differ, or the pixel checks could not tell the states apart.
ButtonImageSet faces(QColor normal, QColor pressed, QColor disabled) {
    ButtonImageSet set;
    set[ButtonState::Normal] = solid(normal);
    set[ButtonState::Pressed] = solid(pressed);
    set[ButtonState::Disabled] = solid(disabled);
    return set;
}

// A circular button like the toolbar's: rectangle at (100, 100), circle inside it.
class ShapedButtonTest : public ::testing::Test {
  protected:
    // settingsFile, prompter and sound are declared before app because its initialiser uses them.
    // frame is declared after app, but the constructor body runs once all members exist, so it can
    // be registered here. The window handle is fetched after show(), when the native window
    // exists, and the tests wait for exposure before they send mouse events.
    ShapedButtonTest() : app({settingsFile.path(), &prompter, &sound}) {
        app.addListener(&frame);
        app.createWindow();
        app.show();
        window = app.window()->windowHandle();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // The button starts hidden, so it must be shown before it can be clicked. A failed assertion
    // here leaves this helper but does not stop the test that called it.
    void makeButton(std::optional<QRegion> parentRepaint = std::nullopt) {
        ASSERT_TRUE(button.create(app, kRect, kId, &normalSet, kCircle, parentRepaint));
        button.setVisible(true);
    }
    // Runs the event loop briefly so that queued commands and repaints are handled before the test
    // looks at their results.
    void settle() { QTest::qWait(0); }
    // grab() renders the window with its child widgets, so p is in window pixels. A zoomed test
    // has to multiply its game position first.
    QRgb shownAt(QPoint p) { return app.window()->grab().toImage().pixel(p); }

    // The members are left, top, right and bottom, whereas QRect takes a width and height: this is
    // QRect(100, 100, 76, 78).
    static constexpr Rect kRect{100, 100, 176, 178};
    static constexpr int kId = 33;
    // Relative to the button's own top left corner. It spans 13 to 61 both ways, so (37, 37) is
    // its middle, and centre adds the button's offset of 100.
    const QRegion kCircle{13, 13, 49, 49, QRegion::Ellipse};
    const QPoint centre{100 + 37, 100 + 37};
    const QPoint corner{102, 102}; // inside the rectangle, outside the circle
    const QPoint away{20, 20};

    TempSettingsFile settingsFile;
    ScriptedPrompter prompter;
    RecordingSoundPlayer sound;
    GameApp app;
    QStringList log;
    RecordingListener frame{"frame", log};
    QWindow* window = nullptr;
    ShapedButton button;
    ButtonImageSet normalSet = faces(Qt::red, Qt::green, Qt::gray);
    ButtonImageSet toggleSet = faces(Qt::blue, Qt::yellow, Qt::darkGray);
};

TEST_F(ShapedButtonTest, IsCreatedHiddenWithHandCursorAndTooltip) {
    ASSERT_TRUE(button.create(app, kRect, kId, &normalSet, kCircle));
    button.setTooltip("Pause");
    EXPECT_FALSE(button.isVisible());
    EXPECT_EQ(button.widget()->geometry(), QRect(100, 100, 76, 78));
    EXPECT_EQ(button.widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button.widget()->toolTip(), "Pause");
    EXPECT_EQ(button.state(), ButtonState::Normal);
}

// The state changes during the mouse call itself, so it is checked without settle(). The commands
// are counted after settle(), so that a second one waiting in the queue would be noticed.
TEST_F(ShapedButtonTest, PressAndReleaseOnItPostsExactlyOneCommand) {
    makeButton();
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    EXPECT_EQ(button.state(), ButtonState::Normal);
    settle();
    ASSERT_EQ(frame.commands.size(), 1u);
    EXPECT_EQ(frame.commands[0].id, kId);
    EXPECT_EQ(frame.commands[0].notifyCode, 0);
    // The command carries the address of the ShapedButton object, not that of its widget.
    EXPECT_EQ(frame.commands[0].control, reinterpret_cast<std::intptr_t>(&button));
    EXPECT_TRUE(log.filter("down").isEmpty()); // the press was the button's, not the frame's
}

// While the mouse button is held, the state follows the pointer: pressed on the circle, normal off
// it. Releasing off the circle gives no command and does not flip the toggle.
TEST_F(ShapedButtonTest, SlidingOffCancelsAndSlidingBackPressesAgain) {
    makeButton();
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    QTest::mouseMove(window, away);
    EXPECT_EQ(button.state(), ButtonState::Normal);
    QTest::mouseMove(window, centre);
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    QTest::mouseMove(window, corner); // still in the rectangle, off the circle
    EXPECT_EQ(button.state(), ButtonState::Normal);
    QTest::mouseRelease(window, Qt::LeftButton, {}, away);
    settle();
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(button.state(), ButtonState::Normal);
    EXPECT_FALSE(button.isToggled());
}

// At 2× the button is twice as large and keeps its circle: a press lands on the
// same game pixel as at 1×, on the button or beside it.
TEST_F(ShapedButtonTest, KeepsItsShapeWhenTheWindowIsZoomed) {
    makeButton();
    ASSERT_TRUE(app.setZoom(2));
    // Position and size both double: 100 becomes 200, 76 becomes 152 and 78 becomes 156.
    EXPECT_EQ(button.widget()->geometry(), QRect(200, 200, 152, 156));
    EXPECT_EQ(button.widget()->mask(), WindowZoom::enlarged(kCircle, 2));
    EXPECT_EQ(qRed(shownAt(centre * 2)), 255);
    // The extra (1, 1) hits the last screen pixel of the 2 by 2 block. For corner below that is
    // 205, and 205 / 2 gives game pixel 102, as the log shows.
    QTest::mouseClick(window, Qt::LeftButton, {}, centre * 2 + QPoint(1, 1));
    settle();
    ASSERT_EQ(frame.commands.size(), 1u);
    QTest::mouseClick(window, Qt::LeftButton, {}, corner * 2 + QPoint(1, 1));
    settle();
    EXPECT_EQ(frame.commands.size(), 1u);
    EXPECT_EQ(log.filter("down"), QStringList({"frame down 1 102,102"}));
    // A button made while the window is zoomed is placed the same way.
    ShapedButton late;
    ASSERT_TRUE(late.create(app, kRect, kId + 1, &normalSet, kCircle));
    EXPECT_EQ(late.widget()->geometry(), QRect(200, 200, 152, 156));
    ASSERT_TRUE(app.setZoom(1));
    EXPECT_EQ(button.widget()->geometry(), QRect(100, 100, 76, 78));
    EXPECT_EQ(button.widget()->mask(), kCircle);
}

// The log stays free of "down" and "up" as well, so the right click is not handed on to the frame
// either.
TEST_F(ShapedButtonTest, RightButtonDoesNothing) {
    makeButton();
    QTest::mouseClick(window, Qt::RightButton, {}, centre);
    settle();
    EXPECT_EQ(button.state(), ButtonState::Normal);
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_TRUE(log.filter(QRegularExpression("down|up")).isEmpty());
}

TEST_F(ShapedButtonTest, ClickOutsideTheRegionGoesToTheMainWindow) {
    makeButton();
    QTest::mouseClick(window, Qt::LeftButton, {}, corner);
    settle();
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(button.state(), ButtonState::Normal);
    EXPECT_EQ(log.filter("down"), QStringList({"frame down 1 102,102"}));
}

// The press began on the frame, so the frame keeps receiving the moves, even over the button. The
// drag is logged at 100 + 37 = 137 both ways.
TEST_F(ShapedButtonTest, DragFromTheMainWindowOntoTheButtonDoesNothing) {
    makeButton();
    QTest::mousePress(window, Qt::LeftButton, {}, away);
    QTest::mouseMove(window, centre);
    EXPECT_EQ(button.state(), ButtonState::Normal);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    settle();
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(log.filter("drag"), QStringList({"frame drag 1 137,137"}));
}

TEST_F(ShapedButtonTest, ShowsThePictureOfItsStateClippedToTheRegion) {
    makeButton();
    settle();
    EXPECT_EQ(shownAt(centre), QColor(Qt::red).rgb());
    EXPECT_EQ(shownAt(corner), kBlack); // the frame shows through outside the circle
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    settle();
    EXPECT_EQ(shownAt(centre), QColor(Qt::green).rgb());
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
}

// A click must neither post a command nor move the state away from Disabled. Enabling the button
// again brings back the normal state and its red picture.
TEST_F(ShapedButtonTest, DisabledShowsItsPictureAndTakesNoClicks) {
    makeButton();
    button.setEnabled(false);
    settle();
    EXPECT_EQ(button.state(), ButtonState::Disabled);
    EXPECT_EQ(shownAt(centre), QColor(Qt::gray).rgb());
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    settle();
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(button.state(), ButtonState::Disabled);
    button.setEnabled(true);
    settle();
    EXPECT_EQ(button.state(), ButtonState::Normal);
    EXPECT_EQ(shownAt(centre), QColor(Qt::red).rgb());
}

TEST_F(ShapedButtonTest, ToggleCreatedToggledShowsItsToggleSetUntilClicked) {
    ASSERT_TRUE(button.createToggle(app, kRect, kId, &normalSet, &toggleSet, true, kCircle));
    button.setVisible(true);
    settle();
    EXPECT_EQ(shownAt(centre), QColor(Qt::blue).rgb());
    button.setEnabled(false);
    // currentPicture() is read without settle(), since the choice of picture does not wait for a
    // repaint. The pixel is in the picture's own coordinates, so the window offset of 100 is
    // absent.
    EXPECT_EQ(button.currentPicture().image().pixel(37, 37), QColor(Qt::darkGray).rgb());
    button.setEnabled(true);
    EXPECT_EQ(button.currentPicture().image().pixel(37, 37), QColor(Qt::blue).rgb());
    // One click turns the toggle from true to false, so the button goes from the blue picture of
    // toggleSet to the red one of normalSet.
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    settle();
    EXPECT_FALSE(button.isToggled());
    EXPECT_EQ(shownAt(centre), QColor(Qt::red).rgb());
    ASSERT_EQ(frame.commands.size(), 1u);
}

// With a null toggle set the flag still flips, and the pictures keep coming from normalSet.
TEST_F(ShapedButtonTest, ToggledFlipsOnEveryClickEvenWithoutAToggleSet) {
    ASSERT_TRUE(button.createToggle(app, kRect, kId, &normalSet, nullptr, false, kCircle));
    button.setVisible(true);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(button.isToggled());
    EXPECT_EQ(button.currentPicture().image().pixel(37, 37), QColor(Qt::red).rgb());
}

// The repaint region is in window coordinates, so the circle is moved by 100. Its bounds run from
// 100 + 13 = 113 to 113 + 49 = 162, the rectangle the frame is asked to paint.
TEST_F(ShapedButtonTest, ParentRepaintRegionRepaintsThatAreaOfTheMainWindow) {
    const QRegion circleInFrame = kCircle.translated(100, 100);
    makeButton(circleInFrame);
    settle();
    // Drops the paints from showing the button, so that entry 0 is the one caused by the press.
    frame.paintRects.clear();
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.paintRects.empty(); }));
    EXPECT_EQ(frame.paintRects.at(0), (Rect{113, 113, 162, 162}));
    settle();
    EXPECT_EQ(shownAt(centre), QColor(Qt::green).rgb());
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
}

// createWindow() is not called here, so create() fails. The setters must then have no effect, and
// the state stays Normal even after setEnabled(false).
TEST_F(ShapedButtonTest, AButtonWithoutAWindowDoesNothing) {
    GameApp windowless({settingsFile.path(), &prompter, &sound});
    ShapedButton orphan;
    EXPECT_FALSE(orphan.create(windowless, kRect, kId, &normalSet, kCircle));
    orphan.setEnabled(false);
    orphan.setVisible(true);
    orphan.setTooltip("x");
    EXPECT_EQ(orphan.widget(), nullptr);
    EXPECT_EQ(orphan.state(), ButtonState::Normal);
}

// Destroying the application takes the button's widget with it. widget() must then return null
// rather than a stale pointer, and later setters must cope with that.
TEST_F(ShapedButtonTest, OutlivingTheMainWindowIsSafe) {
    auto early = std::make_unique<GameApp>(GameAppOptions{settingsFile.path(), &prompter, &sound});
    early->createWindow();
    ShapedButton survivor;
    ASSERT_TRUE(survivor.create(*early, kRect, kId, &normalSet, kCircle));
    early.reset();
    EXPECT_EQ(survivor.widget(), nullptr);
    survivor.setEnabled(false);
}

} // namespace
