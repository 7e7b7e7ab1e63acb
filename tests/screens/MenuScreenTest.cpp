/*
 * Sends the menu its button commands directly, without keys or mouse, and checks what each one
 * leads to. The fixture passes the intro first, so every test begins on the menu. Settings and the
 * prompter's scripted answers are set before a command; afterwards the tests read the recorded
 * sounds, the recorded game start, the number of dialogs run and the current screen. The
 * recordings add up within a test, so a test that repeats a command clears them or counts the
 * total. The records table is checked both through the command and as a dialog built directly.
 */
#include "ScreensFixture.h"

#include "platform/Prompter.h"

#include "app/LanguageChoice.h"
#include "dialogs/RecordsDialog.h"
#include "support/LanguageScope.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <string_view>

namespace {

constexpr int kClick = 274;
constexpr size_t kLoadGameButton = 2;

class Menu : public ScreensTest {
  protected:
    Menu() { skipIntro(); }
    // The result tells whether the command was handled, which is what sets an unknown id apart
    // from a button's.
    bool command(int id) { return app_->dispatchCommand(id, 0, 0); }
};

TEST_F(Menu, PlayGameStartsTheLevelTableAndMovesOnByTheHelpSetting) {
    for (const bool help : {false, true}) {
        SCOPED_TRACE(help ? "help on" : "help off");
        // The pass before ended on the game screen, so the menu has to be shown again; its click
        // is cleared below, or the second pass would count two sounds.
        controller_->switchTo(ScreenId::Menu);
        settings().setAlwaysShowHelp(help);
        settings().setMuteSoundEffects(false);
        sound_.plays.clear();

        EXPECT_TRUE(command(MenuScreen::kPlayGame));
        ASSERT_EQ(sound_.plays.size(), 1u);
        EXPECT_EQ(sound_.plays[0].id, kClick);
        // The click plays on while the screen changes, unlike the one for Quit, which is waited
        // for.
        EXPECT_TRUE(sound_.plays[0].async);
        ASSERT_TRUE(started());
        EXPECT_EQ(started()->kind, GameStart::Kind::Table);
        EXPECT_EQ(current(), help ? ScreenId::Help : ScreenId::Game);
        EXPECT_FALSE(menu().button(0).isVisible());
    }
}

TEST_F(Menu, MutedClicksAreNotHeard) {
    settings().setMuteSoundEffects(true);
    settings().setAlwaysShowHelp(false);
    EXPECT_TRUE(command(MenuScreen::kPlayGame));
    EXPECT_TRUE(sound_.plays.empty());
}

TEST_F(Menu, HelpScreenLeadsToTheGameOnAnyRelease) {
    settings().setAlwaysShowHelp(true);
    command(MenuScreen::kPlayGame);
    ASSERT_EQ(current(), ScreenId::Help);
    // The press alone must not leave the help screen, or the release that follows would land on
    // the game.
    app_->dispatchMouseDown(MouseKeys::RightButton, 5, 5);
    EXPECT_EQ(current(), ScreenId::Help);
    app_->dispatchMouseUp(0, 5, 5);
    EXPECT_EQ(current(), ScreenId::Game);
}

TEST_F(Menu, LoadGameIsUsableOnlyWithASavedGameAndResumesIt) {
    EXPECT_FALSE(menu().button(kLoadGameButton).isEnabled());

    // A game saved while the game screen was current.
    controller_->switchTo(ScreenId::Game);
    settings().setSavedGame("4;5;6");
    settings().setLevel(3);
    settings().setPlayed(42);
    // The menu is left and entered again around the save, so the button is checked on a new visit,
    // not on the one where it was disabled.
    controller_->switchTo(ScreenId::Menu);
    EXPECT_TRUE(menu().button(kLoadGameButton).isEnabled());

    settings().setAlwaysShowHelp(false);
    EXPECT_TRUE(command(MenuScreen::kLoadGame));
    ASSERT_TRUE(started());
    EXPECT_EQ(started()->kind, GameStart::Kind::SavedGame);
    EXPECT_EQ(current(), ScreenId::Game);
}

TEST_F(Menu, PlayLevelMovesOnOnlyWhenTheDialogSaysPlay) {
    settings().setAlwaysShowHelp(false);
    prompter_.dialogAnswers = {QDialog::Rejected};
    EXPECT_TRUE(command(MenuScreen::kPlayLevel));
    EXPECT_EQ(current(), ScreenId::Menu);
    EXPECT_TRUE(menu().button(0).isVisible());

    prompter_.dialogAnswers = {QDialog::Accepted};
    EXPECT_TRUE(command(MenuScreen::kPlayLevel));
    EXPECT_EQ(current(), ScreenId::Game);
    // Both commands opened the dialog, so staying on the menu the first time was due to the
    // refusal.
    EXPECT_EQ(prompter_.dialogsRun, 2);
}

TEST_F(Menu, QuitPlaysTheClickToItsEndThenEndsTheLoopWithZero) {
    settings().setMuteSoundEffects(false);
    EXPECT_TRUE(command(MenuScreen::kQuit));
    ASSERT_EQ(sound_.plays.size(), 1u);
    EXPECT_EQ(sound_.plays[0].id, kClick);
    // Not asynchronous: the call returns when the sound has ended, so the program cannot close in
    // the middle of it.
    EXPECT_FALSE(sound_.plays[0].async);
    EXPECT_TRUE(prompter_.boxes.empty());

    // The loop starts only after the command has returned, so the request to end must still be
    // waiting then. An exit code of 99 means ten seconds passed without it.
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(99); }); // bound the wait only
    EXPECT_EQ(loop.exec(), 0);
}

TEST_F(Menu, RecordsShowsEveryLevelAndTheCustomChoicesThatHaveOne) {
    // Times are held in seconds: 83 is shown as 00:01:23. Dates are one number, year then month
    // then day.
    settings().setRecord("Level03/BestTime", 83);
    settings().setRecord("Level03/BestTimeDate", 20261214);
    // The key carries shape, background and tile size: s2, b3 and z1 come out as Hexagon, Hoover
    // Dam and Medium in the last row.
    settings().setRecord("Custom-s2-b3-z1/FewestMoves", 12);
    std::vector<QStringList> rows;
    // The cells are copied as text while the dialog is open, since the command has finished with
    // it by the time the rows are checked. The cast is unchecked and relies on this command
    // opening no other kind of dialog.
    prompter_.onDialog = [&rows](QDialog& dialog) {
        const QTableWidget* table = static_cast<RecordsDialog&>(dialog).table();
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columnCount(); ++c)
                row << table->item(r, c)->text();
            rows.push_back(row);
        }
    };
    EXPECT_TRUE(command(MenuScreen::kRecords));
    EXPECT_EQ(current(), ScreenId::Menu);
    // Rows 0 to 23 are the levels, each at its number less one, so Level03 is row 2. Row 24 is the
    // puzzle of the day, and the single custom choice with a record makes row 25.
    ASSERT_EQ(rows.size(), 26u);
    const QString none = QString::fromUtf8(RecordsDialog::kNone);
    EXPECT_EQ(rows[0], (QStringList{"1  Easy Tri Tiles", none, none, none, none}));
    // The date in the language's form, the year in full.
    EXPECT_EQ(rows[2], (QStringList{"3  Easy Hex Tiles", "00:01:23", "12/14/2026", none, none}));
    EXPECT_EQ(rows[24], (QStringList{"Puzzle of the day", none, none, none, none}));
    EXPECT_EQ(rows[25],
              (QStringList{"Custom: Hexagon, Hoover Dam, Medium", none, none, "12", none}));
}

// The longest names (a custom row's picture and tile size) are read whole:
// every column is as wide as its widest text and the table shows them all, in
// every language. (The test language's custom row, 40 % longer than English,
// would want more than the test screen's 800 pixels, to which the dialog keeps.)
TEST_F(Menu, RecordsTableShowsEveryNameWhole) {
    // Comes to 359999999 seconds, which still fits an int and gives a very wide time, 99999 hours,
    // 59 minutes and 59 seconds.
    settings().setRecord("Level11/BestTime", 99999 * 3600 + 59 * 60 + 59);
    settings().setRecord("Custom-s0-b2-z3/FewestMoves", 12345678);
    settings().setRecord("Custom-s0-b2-z3/FewestMovesDate", 20261214);
    settings().setRecord("Custom-s2-b3-z3/BestTime", 61);
    for (const LanguageChoice::Language& spoken : LanguageChoice::languages()) {
        const std::string_view language = spoken.code;
        // Declared before the dialog, so the language is in force when its texts are made and
        // until it is destroyed.
        const LanguageScope scope(QString::fromLatin1(spoken.code));
        RecordsDialog dialog(settings(), app_->window());
        dialog.show();
        // Lets the pending show and layout events run, so the widths measured below are the final
        // ones.
        QCoreApplication::processEvents();
        const QTableWidget& table = *dialog.table();
        const QFontMetrics metrics = table.fontMetrics();
        const QString longest = table.item(table.rowCount() - 1, 0)->text();
        // Also proves that the language really changed: the English name must appear for en and
        // for no other code.
        EXPECT_EQ(longest == "Custom: Hexagon, Hoover Dam, Extra Large", language == "en");
        for (int c = 0; c < table.columnCount(); ++c) {
            int widest = metrics.horizontalAdvance(table.horizontalHeaderItem(c)->text());
            for (int r = 0; r < table.rowCount(); ++r)
                widest = std::max(widest, metrics.horizontalAdvance(table.item(r, c)->text()));
            // Strictly wider than the text, because a cell needs some margin around it or the text
            // is cut.
            EXPECT_GT(table.columnWidth(c), widest) << language << " column " << c;
        }
        // The header's length is the sum of all column widths, so this holds only if no column
        // lies outside the visible part.
        EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width()) << language;
        EXPECT_FALSE(table.horizontalScrollBar()->isVisible()) << language;
    }
}

TEST_F(Menu, UnknownCommandIsNotHandledAndSilent) {
    // Sound is on, so the silence checked below comes from the unknown id and not from muting.
    settings().setMuteSoundEffects(false);
    EXPECT_FALSE(command(4242));
    EXPECT_TRUE(sound_.plays.empty());
    EXPECT_EQ(current(), ScreenId::Menu);
}

} // namespace
