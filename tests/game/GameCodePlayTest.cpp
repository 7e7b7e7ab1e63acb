// The game screen's side of codes, the history and the puzzle of the day: a
// coded game makes the code's board, Ctrl+C copies the code, the completion
// picture shows it, and each level that ends leaves its line in the history.
#include "GameScreenFixture.h"

#include "session/KeptRun.h"
#include "session/SolveLog.h"
#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "play/Records.h"
#include "session/RunSettings.h"
#include "store/KeptGameStore.h"
#include "support/ShotReference.h"
#include "support/ShotsFolder.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

class CodedGame : public GameScreenTest {
  protected:
    void playCode(const GameCode& code, int day = 0) { play(GameStart::of(code.spec(day))); }
    // The solution, agreed to, played to the end.
    void solveWithHelp() {
        answer({MessageBox::IdYes});
        command(PuzzleView::kSolutionCommand);
        for (int i = 0; i < 5000 && !view().isSolved(); ++i)
            tick(app_->isTimerBound(PuzzleView::kMoveTimer) ? PuzzleView::kMoveTimer
                                                            : PuzzleView::kSolutionTimer);
        ASSERT_TRUE(view().isSolved());
    }
    std::vector<SolveEntry> history() { return SolveLog(settings()).entries(); }
    // The day's boards change with the date: those are kept for looking at only.
    void shoot(const char* name) {
        paint();
        EXPECT_TRUE(app_->backBuffer().image().save(shotsFolder() + "/" + name + ".png"));
    }
    // The board, with the completion picture and its notes, against a kept reference.
    void shootAndCompare(const char* name) {
        paint();
        const QRect board(view().boardOrigin().x, view().boardOrigin().y, PuzzleView::kBoardSize,
                          PuzzleView::kBoardSize);
        EXPECT_TRUE(matchesReference(app_->backBuffer().image(), board, 21,
                                     ZELVO_TEST_SOURCE_DIR "/shots", name));
    }
};

TEST_F(CodedGame, ACodeMakesItsBoardAndCtrlCCopiesIt) {
    const GameCode code{2, 2, 4, 33, 20261215};
    playCode(code);
    prepare();
    EXPECT_EQ(view().gameCodeText(), code.text());
    EXPECT_EQ(view().level()->scramble().size(), 33u);

    // The same code again, after other games have drawn from the generator.
    const std::vector<int> first = view().level()->layout();
    playCustom(0, 3, 0);
    prepare();
    playCode(code);
    prepare();
    EXPECT_EQ(view().level()->layout(), first);

    QGuiApplication::clipboard()->clear();
    controller_->onKeyDown('C', MouseKeys::Control);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code.text());
    EXPECT_TRUE(view().isWaitingForStart()); // nothing else happened
}

// Any game that was scrambled here has a code that remakes it.
TEST_F(CodedGame, ALevelTableGameHasACodeToo) {
    playLevels();
    prepare();
    const auto reading = GameCode::read(view().gameCodeText());
    ASSERT_TRUE(reading.code) << int(reading.refusal);
    EXPECT_EQ(reading.code->shape, 0);
    EXPECT_EQ(reading.code->tileSize, 3);
    const std::vector<int> board = view().level()->layout();
    playCode(*reading.code);
    prepare();
    EXPECT_EQ(view().level()->layout(), board);
}

TEST_F(CodedGame, ASolveIsWrittenToTheHistoryAndTheCodeShown) {
    const GameCode code{1, 3, 0, 5, 777};
    playCode(code);
    prepareAndStart();
    solveWithHelp();
    const auto entries = history();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, Records::customKey(code.entry()));
    EXPECT_EQ(entries[0].outcome, SolveEntry::Outcome::Helped);
    EXPECT_EQ(entries[0].moves, view().moveCount());
    EXPECT_EQ(view().completionFooter(), "Game code " + code.text());
    shootAndCompare("game-code-completion");
}

// A level counts as played once its clock has started; leaving it before
// that is no game at all, and a saved game goes on later.
TEST_F(CodedGame, ALevelLeftUnsolvedCountsAsPlayed) {
    playCustom(1, 3, 0);
    prepare();
    view().returnToMenu();
    EXPECT_TRUE(history().empty());

    playCustom(1, 3, 0);
    prepareAndStart();
    view().returnToMenu();
    auto entries = history();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].outcome, SolveEntry::Outcome::Left);
    EXPECT_EQ(entries[0].key, "Custom-s1-b0-z3");

    playLevels();
    prepareAndStart();
    answer({MessageBox::IdYes, MessageBox::IdYes}); // quit, and save
    command(PuzzleView::kLeaveCommand);
    EXPECT_FALSE(view().gameInProgress());
    EXPECT_EQ(history().size(), 1u);
}

TEST_F(CodedGame, TheDaysPuzzleKeepsItsOwnRecordsAndCountsDays) {
    const int today = DayPuzzle::today();
    // Yesterday's puzzle was solved already.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    SolveEntry before{
        yesterday.year() * 10000 + yesterday.month() * 100 + yesterday.day(),
        120000,
        DayPuzzle::historyKey(yesterday.year() * 10000 + yesterday.month() * 100 + yesterday.day()),
        300,
        90,
        SolveEntry::Outcome::Solved};
    ASSERT_TRUE(SolveLog(settings()).history().append(before));

    playCode(DayPuzzle::forDate(today), today);
    prepareAndStart();
    EXPECT_EQ(view().gameCodeText(), DayPuzzle::forDate(today).text());
    EXPECT_STREQ(view().currentEntry()->name, "Puzzle of the Day");
    shoot("day-puzzle-playing");
    // Solved by the player's own drags, along the way home.
    for (const Move& move : view().level()->wayHome()) {
        std::array<CellPos, Level::kLineCapacity> line{};
        const int count = view().level()->lineOf(move, line);
        ASSERT_GT(count, 1);
        dragMove(line[0], line[size_t(count - 1)]);
        animate();
    }
    ASSERT_TRUE(view().isSolved());
    EXPECT_EQ(view().completionFooter(),
              "Day's puzzle: 2 days in a row   Code " + DayPuzzle::forDate(today).text());
    const Records records(settings().records());
    EXPECT_TRUE(records.bestTime(DayPuzzle::kRecordsKey));
    EXPECT_FALSE(records.bestTime(Records::customKey(DayPuzzle::forDate(today).entry())));
    const auto entries = history();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].key, DayPuzzle::historyKey(today));
    EXPECT_EQ(entries[1].outcome, SolveEntry::Outcome::Solved);
    shoot("day-puzzle-solved");
}

// A day's puzzle cut short by the session's end goes on as the day's puzzle.
TEST_F(CodedGame, AKeptDaysPuzzleStaysTheDaysPuzzle) {
    const int today = DayPuzzle::today();
    playCode(DayPuzzle::forDate(today), today);
    prepareAndStart();
    view().keeper().flush();
    const auto record = KeptGameStore(settingsFile_.path()).read();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->day, today);
    const auto start = KeptRun::startOf(*record);
    ASSERT_TRUE(start && start->custom);
    EXPECT_EQ(start->custom->day, today);
}
