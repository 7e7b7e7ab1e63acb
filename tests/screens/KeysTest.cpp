// The intro, the main menu and the help screen from the keyboard, through the
// window's own key events.
#include "ScreensFixture.h"

#include <QDialog>
#include <QTest>

namespace {

class ScreenKeys : public ScreensTest {
  protected:
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(app_->window(), k, modifiers);
    }
};

TEST_F(ScreenKeys, ReturnSpaceOrEscapeSkipTheIntro) {
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        controller_->switchTo(ScreenId::Intro);
        key(Qt::Key_A); // not a key the intro knows
        EXPECT_EQ(current(), ScreenId::Intro);
        key(k);
        EXPECT_EQ(current(), ScreenId::Menu) << k;
    }
}

// Forward: Tab, Right, Down; back: Shift+Tab, Left, Up. LOAD GAME is passed
// over while there is no saved game; the ends wrap round.
TEST_F(ScreenKeys, MenuFocusOrder) {
    key(Qt::Key_Return);
    ASSERT_EQ(current(), ScreenId::Menu);
    EXPECT_EQ(menu().focusIndex(), 0u);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> forward[] = {
        {Qt::Key_Tab, Qt::NoModifier},  {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Tab, Qt::NoModifier},  {Qt::Key_Tab, Qt::NoModifier}};
    // The puzzle of the day comes last.
    const size_t forwardOrder[] = {1, 3, 4, 5, 6, 0};
    for (size_t i = 0; i < 6; ++i) {
        key(forward[i].first, forward[i].second);
        EXPECT_EQ(menu().focusIndex(), forwardOrder[i]) << i;
    }
    const std::pair<Qt::Key, Qt::KeyboardModifiers> back[] = {{Qt::Key_Tab, Qt::ShiftModifier},
                                                              {Qt::Key_Backtab, Qt::ShiftModifier},
                                                              {Qt::Key_Left, Qt::NoModifier},
                                                              {Qt::Key_Up, Qt::NoModifier}};
    const size_t backOrder[] = {6, 5, 4, 3};
    for (size_t i = 0; i < 4; ++i) {
        key(back[i].first, back[i].second);
        EXPECT_EQ(menu().focusIndex(), backOrder[i]) << i;
    }
    settings().setSavedGame("1;2");
    controller_->switchTo(ScreenId::Menu);
    EXPECT_EQ(menu().focusIndex(), 0u); // every visit starts on PLAY GAME
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(menu().focusIndex(), 2u);
}

TEST_F(ScreenKeys, ReturnOrSpacePressesTheFocusedButton) {
    key(Qt::Key_Escape);
    settings().setAlwaysShowHelp(true);
    key(Qt::Key_Return); // PLAY GAME
    ASSERT_TRUE(started());
    EXPECT_EQ(started()->kind, GameStart::Kind::Table);
    ASSERT_EQ(current(), ScreenId::Help);
    key(Qt::Key_Tab);
    EXPECT_EQ(current(), ScreenId::Help);
    key(Qt::Key_Space);
    EXPECT_EQ(current(), ScreenId::Game);

    controller_->switchTo(ScreenId::Menu);
    prompter_.dialogAnswers = {QDialog::Rejected};
    key(Qt::Key_Right);
    key(Qt::Key_Space); // PLAY LEVEL: the new game dialog, cancelled
    EXPECT_EQ(prompter_.dialogsRun, 1);
    EXPECT_EQ(current(), ScreenId::Menu);
}

TEST_F(ScreenKeys, MenuButtonsHaveNamesAndDescriptions) {
    const char* names[] = {"Play game", "Play level", "Load game",        "Update",
                           "Records",   "Quit",       "Puzzle of the day"};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(menu().button(i).widget()->accessibleName(), QLatin1String(names[i]));
        EXPECT_FALSE(menu().button(i).widget()->accessibleDescription().isEmpty());
    }
}

// The ring shows just outside the focused button's shape and moves with the focus.
TEST_F(ScreenKeys, TheFocusRingFollowsTheFocus) {
    key(Qt::Key_Return);
    const auto ringAround = [this](size_t index) {
        const QRegion shape = menu().button(index).shapeInParent();
        const QRect box = shape.boundingRect();
        // Just left of the button's leftmost pixel in the middle row.
        int y = box.center().y();
        int x = box.left();
        while (!shape.contains(QPoint(x, y)))
            ++x;
        app_->dispatchPaint({0, 0, app_->clientWidth(), app_->clientHeight()});
        return app_->backBuffer().pixel(x - 3, y);
    };
    const Colour light = ringAround(0);
    key(Qt::Key_Tab);
    EXPECT_NE(ringAround(0), light);
    EXPECT_EQ(ringAround(1), light);
}

} // namespace
