// The game screen in the test language, where every translated text is
// bracketed and 40 % longer: whatever a player sees or a screen reader hears
// without brackets was never translated, and a text cut short loses its end.
// The pictures with words are left out: the test language has none of its
// own (it runs under the English locale, so the English pictures show), and
// their fit is the picture generator's own check.
#include "GameScreenFixture.h"
#include "game/GameReadouts.h"
#include "game/StatusPanel.h"
#include "support/LanguageScope.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>

namespace {

// Installed before the game's window and screens are made, as at a real start.
struct PseudoFirst {
    LanguageScope language{QStringLiteral("pseudo")};
};

class PseudoGameScreen : private PseudoFirst, public GameScreenTest {
  protected:
    // Every name and description the window's readers give, and every tooltip.
    QStringList heardTexts() {
        QStringList texts;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app_->window());
        for (int i = 0; window && i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            texts << child->text(QAccessible::Name) << child->text(QAccessible::Description);
            if (auto* widget = qobject_cast<QWidget*>(child->object()))
                texts << widget->toolTip();
        }
        texts.removeAll(QString());
        return texts;
    }
    // The texts and captions of the message boxes asked since the last answer().
    QStringList asked() {
        QStringList texts;
        for (const ScriptedPrompter::Box& box : prompter_.boxes)
            texts << box.text << box.caption;
        EXPECT_FALSE(texts.isEmpty());
        return texts;
    }
    static void expectTranslated(const QStringList& texts) {
        ASSERT_FALSE(texts.isEmpty());
        for (const QString& text : texts) {
            EXPECT_TRUE(LanguageScope::isPseudo(text)) << text.toStdString();
        }
    }
};

TEST_F(PseudoGameScreen, EveryTextHeardOrShownInPlayIsTranslated) {
    loadSaved("-1", 0, 0, 0); // afresh: hints are known; a board of marked pieces
    prepare();
    QStringList texts = heardTexts(); // waiting for the start, with the toolbar's tooltips
    clickBoard();
    QTest::keyClick(app_->window(), Qt::Key_Down); // the cursor's cell is told
    texts << heardTexts();
    // A tooltip puts the button's own words before its keys, each translated.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app_->window());
    for (int i = 0; i < window->childCount(); ++i) {
        if (auto* button = qobject_cast<QWidget*>(window->child(i)->object())) {
            EXPECT_TRUE(button->toolTip().startsWith(QStringLiteral("[[")))
                << button->toolTip().toStdString();
        }
    }
    EXPECT_TRUE(view()
                    .toolbarButton(PuzzleView::kLeaveCommand)
                    .widget()
                    ->toolTip()
                    .contains(QStringLiteral("[Ctrl+Q or Esc~")));
    // The level's name inside its readout is the name's own translation.
    const QString name = app_->readout(GameReadouts::kName);
    EXPECT_EQ(name.count(QLatin1Char('[')), 2) << name.toStdString();
    answer({MessageBox::IdYes});
    command(PuzzleView::kHintCommand); // asked first in a message box
    ASSERT_TRUE(view().isHintLit());
    texts << heardTexts() << asked();
    command(PuzzleView::kPauseCommand);
    texts << heardTexts();
    clickBoard(); // on again
    answer({MessageBox::IdNo});
    command(PuzzleView::kSolutionCommand);
    texts << asked();
    answer({MessageBox::IdNo});
    command(PuzzleView::kLeaveCommand);
    texts << asked();
    command(PuzzleView::kHelpCommand);
    ASSERT_EQ(controller_->current(), ScreenId::Help);
    texts << heardTexts();
    expectTranslated(texts);
}

TEST_F(PseudoGameScreen, TheCompletionNotesAreTranslatedAndShowWhole) {
    solveAfterTheLongestRecords();
    ASSERT_TRUE(view().isSolved());
    QStringList texts = heardTexts();
    for (const std::string& line : view().completionNotes())
        texts << QString::fromStdString(line);
    if (!view().completionFooter().empty())
        texts << QString::fromStdString(view().completionFooter());
    expectTranslated(texts);

    // Each note's line in the panel below the completion picture keeps both
    // of its brackets: its light text stops short of the panel's edges.
    paint();
    for (int index : {0, 1}) {
        const NoteLine line = noteLine(index);
        ASSERT_LT(line.first, line.last);
        EXPECT_GT(line.first, line.left + 1);
        EXPECT_LT(line.last, line.right - 2);
    }
}

// Every level's name on the status panel, in the test language: translated,
// and shrunk to its box where it is too long.
TEST_F(PseudoGameScreen, TheStatusPanelShowsEveryLevelsNameTranslated) {
    for (const LevelEntry& entry : levelTable) {
        if (!entry.name)
            break;
        const QString shown = StatusPanel::nameShown(entry.name);
        EXPECT_TRUE(LanguageScope::isPseudo(shown)) << shown.toStdString();
        EXPECT_LE(QFontMetrics(StatusPanel::nameFont(shown)).horizontalAdvance(shown),
                  StatusPanel::kNameWidth)
            << shown.toStdString();
    }
}

} // namespace
