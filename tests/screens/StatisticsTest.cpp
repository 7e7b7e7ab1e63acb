// The statistics view from RECORDS, a typed game code in PLAY LEVEL, and the
// menu's puzzle of the day.
#include "ScreensFixture.h"

#include "game/SolveLog.h"
#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "screens/NewGameDialog.h"
#include "screens/RecordsDialog.h"
#include "screens/SolveChart.h"
#include "screens/StatisticsDialog.h"
#include "support/ShotsFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class Statistics : public ScreensTest {
  protected:
    Statistics() { skipIntro(); }
    void note(const std::string& key, int seconds, int moves,
              SolveEntry::Outcome outcome = SolveEntry::Outcome::Solved, int date = 20261201) {
        ASSERT_TRUE(SolveLog(settings())
                        .history()
                        .append({date, 120000 + int(log_++), key, seconds, moves, outcome}));
    }
    // Twelve solves of level 5, a game left and one solved with help among them.
    void playLevelFiveOften() {
        const int times[] = {340, 295, 310, 260, 281, 240, 236, 250, 198, 222, 205, 187};
        const int moves[] = {64, 58, 61, 50, 55, 47, 52, 44, 46, 41, 43, 45};
        for (int i = 0; i < 12; ++i) {
            note("Level05", times[i], moves[i],
                 i == 3 ? SolveEntry::Outcome::Helped : SolveEntry::Outcome::Solved, 20261201 + i);
            if (i == 6)
                note("Level05", 80, 12, SolveEntry::Outcome::Left, 20261207);
        }
    }
    size_t log_ = 0;
};

} // namespace

TEST_F(Statistics, ALevelsFiguresAndChart) {
    playLevelFiveOften();
    note("Level06", 10, 10);
    StatisticsDialog dialog(settings(), "Level05", app_->window());
    dialog.show();
    EXPECT_EQ(dialog.levelList()->currentText(), "5  Easy Square Image");
    const SolveStatistics& f = dialog.chart()->figures();
    EXPECT_EQ(f.played, 13);
    EXPECT_EQ(f.solved, 12);
    EXPECT_EQ(f.unaided, 11);
    EXPECT_EQ(f.bestSeconds, 187);
    EXPECT_EQ(f.medianSeconds, 240);
    EXPECT_EQ(f.fewestMoves, 41);
    EXPECT_EQ(f.solves.size(), 12u);
    EXPECT_TRUE(dialog.chart()->emptyText().isEmpty());
    QCoreApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    EXPECT_TRUE(shot.save(shotsFolder() + "/statistics-level.png"));
}

TEST_F(Statistics, ANeverPlayedLevelSaysSoAndKeysWalkTheLevels) {
    note("Level02", 50, 20);
    StatisticsDialog dialog(settings(), "Level01", app_->window());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.chart()->emptyText(), "Not played yet.");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dialog.levelList()->currentText(), "2  Easy Square Tiles");
    EXPECT_EQ(dialog.chart()->figures().solved, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dialog.chart()->figures().played, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// Custom choices and pictures of the player's own are listed once they have a
// line or a record; every day's puzzle counts under one entry.
TEST_F(Statistics, CustomChoicesPicturesAndTheDaysPuzzleAreListed) {
    note("Custom-s1-b5-z2", 70, 30);
    note("Picture-9f86d081884c7d65", 90, 30);
    settings().setRecord("Custom-s2-b3-z1/FewestMoves", 12);
    const int today = DayPuzzle::today();
    note(DayPuzzle::historyKey(today), 100, 40, SolveEntry::Outcome::Solved, today);
    note(DayPuzzle::historyKey(20200101), 200, 60, SolveEntry::Outcome::Left, 20200101);
    StatisticsDialog dialog(settings(), DayPuzzle::kRecordsKey, app_->window());
    QStringList names;
    for (int i = 0; i < dialog.levelList()->count(); ++i)
        names << dialog.levelList()->itemText(i);
    EXPECT_EQ(names.size(), 24 + 1 + 2 + 1);
    EXPECT_EQ(names[24], "Puzzle of the day");
    EXPECT_EQ(names[25], "Custom: Square, Ruins, Large");
    EXPECT_EQ(names[26], "Custom: Hexagon, Hoover Dam, Medium");
    EXPECT_EQ(names[27], "Picture-9f86d081884c7d65");
    EXPECT_EQ(dialog.levelList()->currentIndex(), 24);
    EXPECT_EQ(dialog.chart()->figures().played, 2);
    EXPECT_EQ(dialog.chart()->figures().solved, 1);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().toImage().save(shotsFolder() + "/statistics-day.png"));
}

TEST_F(Statistics, RecordsOpenTheStatisticsOfTheChosenRow) {
    playLevelFiveOften();
    RecordsDialog records(settings(), app_->window());
    records.show();
    ASSERT_EQ(records.rowKeys()[4], "Level05");
    records.table()->setCurrentCell(4, 0);
    QPushButton* button = nullptr;
    for (QPushButton* b : records.findChildren<QPushButton*>())
        if (b->text().startsWith("&Statistics"))
            button = b;
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    auto* statistics = records.findChild<StatisticsDialog*>();
    ASSERT_TRUE(statistics);
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(statistics->levelList()->currentText(), "5  Easy Square Image");
    statistics->close();
    QCoreApplication::processEvents();

    // Return on a row does the same, and leaves the records open beneath.
    QApplication::setActiveWindow(&records);
    records.table()->setFocus();
    records.table()->setCurrentCell(2, 0);
    QTest::keyClick(records.table(), Qt::Key_Return);
    statistics = records.findChild<StatisticsDialog*>();
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->levelList()->currentText(), "3  Easy Hex Tiles");
    EXPECT_TRUE(records.isVisible());
}

TEST_F(Statistics, PlayLevelTakesATypedCode) {
    const GameCode code{2, 1, 6, 44, 31337};
    NewGameDialog dialog(app_->window());
    dialog.show();
    auto* edit = dialog.control<QLineEdit>(NewGameDialog::kCodeEdit);
    auto* error = dialog.control<QLabel>(NewGameDialog::kCodeError);
    ASSERT_TRUE(edit && error);
    edit->setText("1K7Q-M2XD");
    QTest::mouseClick(dialog.control(1), Qt::LeftButton);
    EXPECT_FALSE(dialog.result() == QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(error->text().contains("12 letters and digits")) << error->text().toStdString();
    EXPECT_TRUE(dialog.grab().toImage().save(shotsFolder() + "/new-game-code-refused.png"));
    EXPECT_FALSE(GameSetup::instance().codedScramble());

    edit->setText(QString::fromStdString(code.text()).toLower());
    QTest::mouseClick(dialog.control(1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto& coded = GameSetup::instance().codedScramble();
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->seed, code.seed);
    EXPECT_EQ(coded->count, code.scrambleCount);
    EXPECT_EQ(GameSetup::instance().mode(), 0);
    EXPECT_EQ(GameSetup::instance().customChoice().shape, 2);
    EXPECT_EQ(GameSetup::instance().customChoice().size, 1);
    EXPECT_EQ(GameSetup::instance().customChoice().background, 6);

    // The lists' choice again, with no code: no scramble of a code is left over.
    NewGameDialog plain(app_->window());
    plain.show();
    QTest::mouseClick(plain.control(1), Qt::LeftButton);
    EXPECT_FALSE(GameSetup::instance().codedScramble());
}

TEST_F(Statistics, TheMenusDayPuzzleStartsTodaysBoard) {
    settings().setAlwaysShowHelp(false);
    EXPECT_TRUE(app_->dispatchCommand(MenuScreen::kDayPuzzle, 0, 0));
    EXPECT_EQ(current(), ScreenId::Game);
    const int today = DayPuzzle::today();
    const GameCode code = DayPuzzle::forDate(today);
    const auto& coded = GameSetup::instance().codedScramble();
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->day, today);
    EXPECT_EQ(coded->seed, code.seed);
    EXPECT_EQ(GameSetup::instance().customChoice().shape, code.shape);
    EXPECT_TRUE(menu().button(6).isEnabled());
}
