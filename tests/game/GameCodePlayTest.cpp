// The game screen's side of codes and the puzzle of the day: Ctrl+C copies
// the code, and the completion picture shows it and the days in a row, read
// from the history on disk.
#include "GameScreenFixture.h"

#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "play/Records.h"
#include "session/KeptRun.h"
#include "session/RunSettings.h"
#include "session/SolveLog.h"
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
    void playCode(const GameCode& code, int day = 0) { play(GameStart::of(code.plan(day))); }
    // The solution, agreed to, played to the end.
    void solveWithHelp() {
        answer({MessageBox::IdYes});
        command(PuzzleView::kSolutionCommand);
        for (int i = 0; i < 5000 && !view().isSolved(); ++i)
            tick(app_->isTimerBound(PuzzleView::kMoveTimer) ? PuzzleView::kMoveTimer
                                                            : PuzzleView::kSolutionTimer);
        ASSERT_TRUE(view().isSolved());
    }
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

TEST_F(CodedGame, CtrlCCopiesTheCode) {
    const GameCode code{2, 2, 4, 33, 20261215};
    playCode(code);
    prepare();
    QGuiApplication::clipboard()->clear();
    controller_->onKeyDown('C', MouseKeys::Control);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code.text());
    EXPECT_TRUE(view().isWaitingForStart()); // nothing else happened
}

TEST_F(CodedGame, ACodedSolveShowsItsCode) {
    const GameCode code{1, 3, 0, 5, 777};
    playCode(code);
    prepareAndStart();
    solveWithHelp();
    EXPECT_EQ(view().completionFooter(), "Game code " + code.text());
    shootAndCompare("game-code-completion");
}

TEST_F(CodedGame, TheDaysPuzzleShowsTheDaysInARow) {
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
    shoot("day-puzzle-solved");
}
