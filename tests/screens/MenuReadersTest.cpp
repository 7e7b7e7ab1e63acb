// The menu as a screen reader finds it: push buttons with their names,
// the reader's focus on the button the ring is on, and a press action that
// works as a click.
#include "ScreensFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

class MenuReadersTest : public ScreensTest {
  protected:
    MenuReadersTest() { skipIntro(); }
    std::vector<QAccessibleInterface*> buttons() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app_->window());
        std::vector<QAccessibleInterface*> out;
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->role() == QAccessible::Button)
                out.push_back(window->child(i));
        return out;
    }
    QStringList focusedNames() {
        QStringList names;
        for (QAccessibleInterface* button : buttons())
            if (button->state().focused)
                names << button->text(QAccessible::Name);
        return names;
    }
};

TEST_F(MenuReadersTest, NamedPushButtonsAndTheFocus) {
    QStringList names;
    for (QAccessibleInterface* button : buttons()) {
        names << button->text(QAccessible::Name);
        EXPECT_TRUE(button->state().focusable);
        EXPECT_FALSE(button->text(QAccessible::Description).isEmpty());
    }
    EXPECT_EQ(names, QStringList({"Play game", "Play level", "Load game", "Update", "Records",
                                  "Quit", "Puzzle of the day"}));
    EXPECT_EQ(focusedNames(), QStringList{"Play game"});
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app_->window());
    EXPECT_EQ(window->focusChild()->text(QAccessible::Name), "Play game");

    QTest::keyClick(app_->window(), Qt::Key_Tab);
    EXPECT_EQ(focusedNames(), QStringList{"Play level"});
    // Load game is disabled without a saved game: passed over, and said to be.
    QTest::keyClick(app_->window(), Qt::Key_Tab);
    EXPECT_EQ(focusedNames(), QStringList{"Update"});
    EXPECT_TRUE(buttons()[2]->state().disabled);
}

TEST_F(MenuReadersTest, ThePressActionClicks) {
    QAccessibleInterface* records = buttons()[4];
    QAccessibleActionInterface* action = records->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();  // the click's command is posted
    EXPECT_EQ(prompter_.dialogsRun, 1); // the records dialog
    // A disabled button does nothing.
    buttons()[2]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(current(), ScreenId::Menu);
}
