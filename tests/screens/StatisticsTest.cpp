// The statistics view from RECORDS, a typed game code in PLAY LEVEL, and the
// menu's puzzle of the day.
#include "ScreensFixture.h"

#include "app/PanelText.h"
#include "app/PictureLibrary.h"
#include "dialogs/NewGameDialog.h"
#include "dialogs/RecordsDialog.h"
#include "dialogs/SolveChart.h"
#include "dialogs/StatisticsDialog.h"
#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "play/Records.h"
#include "session/SolveLog.h"
#include "support/LanguageScope.h"
#include "support/ShotReference.h"
#include "support/ShotsFolder.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

namespace {

// Follows solves from the lines kept of them to the figures, chart and screen reader text of the
// statistics dialog, and a typed game code and the menu's day puzzle to the level they choose. The
// tests write history with note(), which stores it through the fixture's settings, and then make a
// dialog from the same settings to show it. Each test begins at the menu, past the intro, with the
// picture folder emptied. The chart is checked by its figures and texts and, in two tests, against
// a reference picture.
class Statistics : public ScreensTest {
  protected:
    Statistics() {
        // Test mode redirects the standard paths, so it comes before the first question for the
        // picture folder. The other way round, the removal could reach a real folder of the
        // user's.
        QStandardPaths::setTestModeEnabled(true);
        QDir(PictureLibrary::defaultFolder()).removeRecursively();
        skipIntro();
    }
    ~Statistics() override {
        // Removed while test mode is still on, since the same call afterwards could name a
        // different folder.
        QDir(PictureLibrary::defaultFolder()).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    }
    void expectChartTextsFit();
    // Appends one line to the history through a fresh SolveLog. The second value rises with each
    // call, 120000 and then 120001, so lines of one date still differ and keep their order. A
    // failed ASSERT returns from note() only; the calling test goes on.
    void note(const std::string& key, int seconds, int moves,
              SolveEntry::Outcome outcome = SolveEntry::Outcome::Solved, int date = 20261201) {
        ASSERT_TRUE(SolveLog(settings())
                        .history()
                        .append({date, 120000 + int(log_++), key, seconds, moves, outcome}));
    }
    // Twelve solves of level 5, a game left and one solved with help among them.
    void playLevelFiveOften() {
        // The two arrays are read in pairs. Solve 3 (260 seconds, 50 moves) is the one with help,
        // which leaves eleven without. The game left is noted after solve 6 and shares its date,
        // 20261207, so thirteen games are played in all. Its 80 seconds and 12 moves are lower
        // than those of any solve here, so counting it among the bests would show.
        const int times[] = {340, 295, 310, 260, 281, 240, 236, 250, 198, 222, 205, 187};
        const int moves[] = {64, 58, 61, 50, 55, 47, 52, 44, 46, 41, 43, 45};
        for (int i = 0; i < 12; ++i) {
            note("Level05", times[i], moves[i],
                 i == 3 ? SolveEntry::Outcome::Helped : SolveEntry::Outcome::Solved, 20261201 + i);
            if (i == 6)
                note("Level05", 80, 12, SolveEntry::Outcome::Left, 20261207);
        }
    }
    // What a screen reader hears of the chart.
    static QString heard(const SolveChart& chart) {
        // The query takes a non-const object, hence the cast. It gives null when the chart has no
        // accessible interface; the empty string returned then fails the comparisons instead of
        // crashing the test.
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(const_cast<SolveChart*>(&chart));
        return face ? face->text(QAccessible::Name) + " | " + face->text(QAccessible::Description)
                    : QString();
    }
    // The days are taken off as calendar days before the date is packed into one number. If today
    // is 20260301, one day before is 20260228, where plain subtraction would give 20260300.
    static int dayBefore(int days) {
        const QDate date = QDate::currentDate().addDays(-days);
        return date.year() * 10000 + date.month() * 100 + date.day();
    }
    // Counts the lines noted in this test. It is not set back when a test deletes the history
    // file, so the numbers keep rising.
    size_t log_ = 0;
};

// The chart alone, in 20 × 20 blocks, against a kept reference.
::testing::AssertionResult chartMatches(const SolveChart& chart, const char* name) {
    const QImage picture = const_cast<SolveChart&>(chart).grab().toImage();
    return matchesReference(picture, picture.rect(), 20, ZELVO_TEST_SOURCE_DIR "/shots", name);
}

} // namespace

TEST_F(Statistics, ALevelsFiguresAndChart) {
    playLevelFiveOften();
    // Another level's solve, quicker and shorter than any of level 5. If the levels were mixed,
    // the best time would be 10 instead of 187.
    note("Level06", 10, 10);
    StatisticsDialog dialog(settings(), "Level05", app_->window());
    dialog.show();
    EXPECT_EQ(dialog.levelList()->currentText(), "5  Easy Square Image");
    const SolveStatistics& f = dialog.chart()->figures();
    EXPECT_EQ(f.played, 13);
    EXPECT_EQ(f.solved, 12);
    EXPECT_EQ(f.unaided, 11);
    EXPECT_EQ(f.bestSeconds, 187);
    // The eleven times without help, in order, are 187, 198, 205, 222, 236, 240, 250, 281, 295,
    // 310 and 340; the sixth is the median.
    EXPECT_EQ(f.medianSeconds, 240);
    EXPECT_EQ(f.fewestMoves, 41);
    EXPECT_EQ(f.solves.size(), 12u);
    EXPECT_TRUE(dialog.chart()->emptyText().isEmpty());
    // Lets the events still waiting after show() run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    EXPECT_TRUE(shot.save(shotsFolder() + "/statistics-level.png"));
    EXPECT_TRUE(chartMatches(*dialog.chart(), "statistics-chart-level"));
    // A screen reader hears every figure, and Tab reaches the chart.
    EXPECT_EQ(heard(*dialog.chart()),
              "Statistics of 5  Easy Square Image | 5  Easy Square Image. Played 13, solved 12, "
              "without help 11. Best time 00:03:07, median 00:04:00, fewest moves 41. The chart "
              "shows 12 solves, oldest first.");
    EXPECT_TRUE(dialog.chart()->focusPolicy() & Qt::TabFocus);
}

// Every scale's figure fits its place, whatever the figures and the language;
// a best's name stays in the plot and off the count of solves beneath it.
TEST_F(Statistics, TheChartsTextsFitAndDoNotOverlap) {
    for (const char* language : {"en", "de", "fr", "es", "ru", "pseudo"}) {
        SCOPED_TRACE(language);
        const LanguageScope scope(QString::fromLatin1(language));
        // The checks stand in a method of their own, so a failed ASSERT in them ends only this
        // language and the loop goes on to the next.
        expectChartTextsFit();
    }
}

void Statistics::expectChartTextsFit() {
    // Makes the figures by hand, without a history, so that extreme values can be tried. Solve i
    // takes seconds + i and moves + i, except the one at lowest, which takes a third of the
    // seconds and a single move. For (36, 300, 60, 20) the last solve takes 335 seconds and solve
    // 20 takes 100.
    const auto solves = [](int count, int seconds, int moves, int lowest) {
        SolveStatistics f;
        for (int i = 0; i < count; ++i)
            f.solves.push_back({i == lowest ? seconds / 3 : seconds + i,
                                i == lowest ? 1 : moves + i, false, 20261201});
        f.played = f.solved = f.unaided = count;
        // Both bests are the same solve, so their two names want the same place in the plot. This
        // is what puts the overlap check at the end to the test.
        f.bestTimeIndex = f.fewestMovesIndex = lowest;
        return f;
    };
    const struct {
        const char* what;
        SolveStatistics figures;
    } cases[] = {
        {"36 solves, the bests at the bottom", solves(36, 300, 60, 20)},
        {"a solve of 99,999,999 seconds", solves(3, 99999999, 40, 0)},
        {"the longest time and the most moves kept",
         solves(2, SolveHistory::kMaxSeconds, SolveHistory::kMaxMoves - 2, 1)},
        {"one solve", solves(1, 75, 20, 0)},
    };
    SolveChart chart;
    // The chart is never shown or laid out by a parent, so it is given its size here, before its
    // rectangle is taken as the limit for the boxes.
    chart.resize(chart.sizeHint());
    const QRectF whole = chart.rect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chart.setFigures("Level", c.figures);
        // Asked again after each setFigures(), because the boxes and texts belong to the figures
        // of this case.
        const SolveChart::Plan plan = chart.plan(chart.chartRoom());
        const QFontMetricsF scale(PanelText::font(SolveChart::kScaleFont));
        // Both checks are needed: a box can lie inside the chart while its text runs out of it,
        // and a text can fit a box that reaches past the chart's edge.
        const auto fits = [&](const SolveChart::Text& text) {
            EXPECT_LE(scale.horizontalAdvance(text.text), text.box.width())
                << text.text.toStdString();
            EXPECT_TRUE(whole.contains(text.box)) << text.text.toStdString();
        };
        for (const SolveChart::Text& text : plan.timeScale) {
            fits(text);
            // Times stand to the left of the plot and moves to its right. A box may touch the
            // plot's edge but not cross it.
            EXPECT_LE(text.box.right(), plan.plot.left());
        }
        for (const SolveChart::Text& text : plan.moveScale) {
            fits(text);
            EXPECT_GE(text.box.left(), plan.plot.right());
        }
        fits(plan.caption);
        for (const auto& name : {plan.bestTime, plan.fewestMoves}) {
            // A plan may come without these names, so the method stops here before either is
            // dereferenced, also for the overlap check after the loop. They are measured in their
            // own font and so do not go through fits().
            ASSERT_TRUE(name);
            const QFontMetricsF mark(PanelText::font(SolveChart::kMarkFont));
            EXPECT_LE(mark.horizontalAdvance(name->text), name->box.width());
            EXPECT_TRUE(QRectF(plan.plot).contains(name->box)) << name->text.toStdString();
            EXPECT_FALSE(name->box.intersects(plan.caption.box)) << name->text.toStdString();
        }
        EXPECT_FALSE(plan.bestTime->box.intersects(plan.fewestMoves->box));
    }
}

TEST_F(Statistics, ANeverPlayedLevelSaysSoAndKeysWalkTheLevels) {
    note("Level02", 50, 20);
    StatisticsDialog dialog(settings(), "Level01", app_->window());
    dialog.show();
    // The keys below are sent to the focus widget, which can be null while no window is active.
    // The test sets no focus itself, so the arrows must work from where the dialog puts it.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.chart()->emptyText(), "Not played yet.");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dialog.levelList()->currentText(), "2  Easy Square Tiles");
    EXPECT_EQ(dialog.chart()->figures().solved, 1);
    // Back on Level01, which has no lines, the count must be 0 again and not the one solve of
    // Level02.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dialog.chart()->figures().played, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// Custom choices and pictures of the player's own are listed once they have a
// line or a record, named as the records name them; every day's puzzle counts
// under one entry; a line of a level the game does not make is left out.
TEST_F(Statistics, CustomChoicesPicturesAndTheDaysPuzzleAreListed) {
    QImage board(PictureLibrary::kSide, PictureLibrary::kSide, QImage::Format_RGB32);
    board.fill(qRgb(30, 120, 200));
    const std::string id = PictureLibrary().add(board, "tall.png").toStdString();
    // The id becomes part of the picture's key, so without one the rest of the test would have
    // nothing to look for.
    ASSERT_FALSE(id.empty());
    // Shape 0 and size 3 come back in the list as Triangle and Extra Large.
    const std::string picture = Records::pictureKey({"--", "", 0, 3, 0, 0}, id);
    note("Custom-s1-b5-z2", 70, 30);
    note(picture, 90, 30);
    // Each of these has a solve noted, so a line alone is not enough to be listed. Level25 is one
    // past the 24 levels, and b05 is a second spelling of the b5 noted above, which would list one
    // choice twice.
    for (const char* strange : {"Picture-9f86d081884c7d65", "Level25", "Custom-s1-b05-z2", "Zz"})
        note(strange, 90, 30);
    // This choice has a record but no line in the history, and the one noted above has a line but
    // no record; either is enough. The picture has both and must still be listed only once.
    settings().setRecord("Custom-s2-b3-z1/FewestMoves", 12);
    settings().setRecord(picture + "/FewestMoves", 30);
    const int today = DayPuzzle::today();
    note(DayPuzzle::historyKey(today), 100, 40, SolveEntry::Outcome::Solved, today);
    note(DayPuzzle::historyKey(20200101), 200, 60, SolveEntry::Outcome::Left, 20200101);
    StatisticsDialog dialog(settings(), DayPuzzle::kRecordsKey, app_->window());
    QStringList names;
    for (int i = 0; i < dialog.levelList()->count(); ++i)
        names << dialog.levelList()->itemText(i);
    // The 24 levels, the day's puzzle, two custom choices and one picture make 28. An ASSERT,
    // because the checks below read the names up to index 27.
    ASSERT_EQ(names.size(), 24 + 1 + 2 + 1) << names.join(" / ").toStdString();
    EXPECT_EQ(names[24], "Puzzle of the day");
    EXPECT_EQ(names[25], "Custom: Square, Ruins, Large");
    EXPECT_EQ(names[26], "Custom: Hexagon, Hoover Dam, Medium");
    EXPECT_EQ(names[27], "Your picture: tall.png, Triangle, Extra Large");
    EXPECT_EQ(dialog.levelList()->currentIndex(), 24);
    EXPECT_EQ(dialog.chart()->figures().played, 2);
    EXPECT_EQ(dialog.chart()->figures().solved, 1);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().toImage().save(shotsFolder() + "/statistics-day.png"));
    EXPECT_TRUE(chartMatches(*dialog.chart(), "statistics-chart-day"));

    // The records call each of them by the same name.
    RecordsDialog records(settings(), app_->window());
    // Goes from the records to the list only: a row past the 24 levels must have its name there,
    // but a listed name need not have a row.
    for (int row = 24; row < records.table()->rowCount(); ++row)
        EXPECT_TRUE(names.contains(records.table()->item(row, 0)->text()))
            << records.table()->item(row, 0)->text().toStdString();
    EXPECT_EQ(records.table()->item(records.table()->rowCount() - 1, 0)->text(), names[27]);
}

// The days in a row count the days whose puzzle was solved without help: a
// day given up or solved with help ends the run, as a day missed does. While
// today's puzzle is open, yesterday's run holds.
TEST_F(Statistics, TheDaysInARowCountDaysSolvedWithoutHelp) {
    using O = SolveEntry::Outcome;
    // Today is treated unlike the days before it. Left or Helped yesterday cuts the run, so only
    // today's solve counts and gives 1; the same outcome today adds nothing but keeps what came
    // before, so two solved days and then Left give 2.
    const struct {
        std::vector<std::pair<int, O>> days; // days before today, and how each ended
        const char* heard;
    } cases[] = {
        {{{3, O::Solved}, {2, O::Solved}, {1, O::Solved}, {0, O::Solved}}, "4 days in a row"},
        {{{2, O::Solved}, {1, O::Left}, {0, O::Solved}}, "1 day in a row"},
        {{{2, O::Solved}, {1, O::Helped}, {0, O::Solved}}, "1 day in a row"},
        {{{2, O::Solved}, {1, O::Solved}, {0, O::Left}}, "2 days in a row"},
        {{{1, O::Solved}, {0, O::Helped}}, "1 day in a row"},
        {{{1, O::Left}, {1, O::Solved}}, "1 day in a row"}, // solved at the second try
        {{{0, O::Left}, {0, O::Helped}}, "0 days in a row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        // Each case starts without a history file, or the days of the case before would count in
        // its run.
        QFile::remove(SolveLog(settings()).history().path());
        for (const auto& [before, outcome] : c.days)
            note(DayPuzzle::historyKey(dayBefore(before)), 100, 40, outcome, dayBefore(before));
        StatisticsDialog dialog(settings(), DayPuzzle::kRecordsKey, app_->window());
        // The name in front and the full stop behind pin down the whole count, so the number and
        // its singular or plural are checked together.
        EXPECT_TRUE(
            heard(*dialog.chart()).contains(QStringLiteral("Puzzle of the day. %1.").arg(c.heard)))
            << heard(*dialog.chart()).toStdString();
    }
}

TEST_F(Statistics, RecordsOpenTheStatisticsOfTheChosenRow) {
    playLevelFiveOften();
    RecordsDialog records(settings(), app_->window());
    records.show();
    // The row keys run beside the table's rows from 0, so row 4 must be Level05 before it is
    // chosen.
    ASSERT_EQ(records.rowKeys()[4], "Level05");
    records.table()->setCurrentCell(4, 0);
    QPushButton* button = nullptr;
    // The button is looked up by how its text begins, so whatever follows the word does not
    // matter. The & marks the shortcut letter and is part of text().
    for (QPushButton* b : records.findChildren<QPushButton*>())
        if (b->text().startsWith("&Statistics"))
            button = b;
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    auto* statistics = records.findChild<StatisticsDialog*>();
    ASSERT_TRUE(statistics);
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(statistics->levelList()->currentText(), "5  Easy Square Image");
    // The same type of child is looked up again below. The first dialog is closed before that, and
    // since row 2 is another level, finding the old one would fail on its text.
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
    // Eight letters and digits where twelve are asked for. The refusal must leave the dialog open,
    // since the same one takes the right code next.
    edit->setText("1K7Q-M2XD");
    QTest::mouseClick(dialog.control(1), Qt::LeftButton);
    EXPECT_FALSE(dialog.result() == QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(error->text().contains("12 letters and digits")) << error->text().toStdString();
    EXPECT_TRUE(dialog.grab().toImage().save(shotsFolder() + "/new-game-code-refused.png"));

    // In lower case, with the en dashes a copy may give.
    edit->setText(QString::fromStdString(code.text()).toLower().replace('-', QChar(0x2013)));
    QTest::mouseClick(dialog.control(1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenLevel(), code.plan());

    // The lists' choice again, with no code: no scramble of a code is left over.
    NewGameDialog plain(app_->window());
    plain.show();
    QTest::mouseClick(plain.control(1), Qt::LeftButton);
    EXPECT_FALSE(plain.chosenLevel().seed);
}

TEST_F(Statistics, TheMenusDayPuzzleStartsTodaysBoard) {
    // The test expects the game straight after the command, with no help screen in between.
    settings().setAlwaysShowHelp(false);
    EXPECT_TRUE(app_->dispatchCommand(MenuScreen::kDayPuzzle, 0, 0));
    EXPECT_EQ(current(), ScreenId::Game);
    const int today = DayPuzzle::today();
    const GameCode code = DayPuzzle::forDate(today);
    // The day goes in twice: it picks the code, and it is passed to plan() so that the expected
    // level belongs to this day and is not just any level with that code.
    EXPECT_EQ(startedLevel(), code.plan(today));
    EXPECT_TRUE(menu().button(6).isEnabled());
}
