// A level made from a game code, and the puzzle of the day: the same code
// makes the same board, and each keeps its own records and history.
#include "SessionFixture.h"

#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "session/KeptRun.h"

#include <QDate>

// Plays levels made from game codes through a session and checks the board, the code given back
// and the keys its results are kept under. beginCode() turns a code into a custom run, and a day
// other than 0 makes it that day's puzzle. setUpCode() goes on until the board is set up and
// returns its layout for comparing. Tests that play to the end then read what the session left in
// history_ and records_.
class CodedLevel : public SessionTest {
  protected:
    void beginCode(const GameCode& code, int day = 0) { beginCustom(codedLevel(code, day)); }
    std::vector<int> setUpCode(const GameCode& code) {
        // Ends any game still running, so this can be called again or after another game. The
        // layout is read only after setUp(), and it is returned as a copy that outlives the level.
        session_.end();
        beginCode(code);
        EXPECT_EQ(session_.startLevel(), GameSession::Start::Started);
        setUp();
        return session_.level()->layout();
    }
    static int yyyymmdd(QDate date) {
        return date.year() * 10000 + date.month() * 100 + date.day();
    }
};

TEST_F(CodedLevel, ACodeMakesItsBoardWhateverCameBefore) {
    const GameCode code{2, 2, 4, 33, 20261215};
    const std::vector<int> first = setUpCode(code);
    EXPECT_EQ(session_.gameCodeText(), code.text());
    // The code's 33 is the length of the scramble.
    EXPECT_EQ(session_.level()->scramble().size(), 33u);
    const LevelEntry* entry = session_.view().entry;
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->name, "Custom Level");
    EXPECT_EQ(std::tie(entry->shape, entry->tileSize, entry->background),
              std::tie(code.shape, code.tileSize, code.background));

    // Another game draws from the shared generator; the code's board stays.
    session_.end();
    beginCustom(oneLevel(0, 3, 0));
    startPlaying();
    EXPECT_EQ(setUpCode(code), first);
}

// Any level scrambled here has a code that makes it again.
TEST_F(CodedLevel, ALevelOfTheTableHasACodeThatRemakesIt) {
    beginTable();
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    setUp();
    const GameCode::Reading reading = GameCode::read(session_.gameCodeText());
    ASSERT_TRUE(reading.code) << int(reading.refusal);
    EXPECT_EQ(reading.code->shape, 0);
    EXPECT_EQ(reading.code->tileSize, 3);
    // Copied out first, because setUpCode() ends the session this layout comes from.
    const std::vector<int> board = session_.level()->layout();
    EXPECT_EQ(setUpCode(*reading.code), board);
}

TEST_F(CodedLevel, ACodedSolveIsNotedUnderItsChoiceAndReportsItsCode) {
    const GameCode code{1, 3, 0, 5, 777};
    beginCode(code);
    startPlaying();
    playHome();
    ASSERT_EQ(history_.entries.size(), 1u);
    // History and records share one key, made from the code's choices in the same way as for a
    // custom level picked without a code. The code itself is checked in the solve report.
    EXPECT_EQ(history_.entries[0].key, Records::customKey(code.entry()));
    EXPECT_EQ(records_.submits.at(0).key, Records::customKey(code.entry()));
    ASSERT_TRUE(session_.solveReport());
    EXPECT_EQ(session_.solveReport()->code, code.text());
    EXPECT_FALSE(session_.solveReport()->dayPuzzle);
}

TEST_F(CodedLevel, TheDaysPuzzleKeepsItsOwnRecordsAndCountsTheDays) {
    const int today = DayPuzzle::today();
    const int yesterday = yyyymmdd(QDate::currentDate().addDays(-1));
    // A solve without help from yesterday, put in before the game starts, so that today's solve
    // makes the run two days long.
    history_.entries.push_back({yesterday, 120000, DayPuzzle::historyKey(yesterday), 300, 90,
                                SolveEntry::Outcome::Solved});
    const GameCode code = DayPuzzle::forDate(today);
    beginCode(code, today);
    startPlaying();
    EXPECT_STREQ(session_.view().entry->name, "Puzzle of the Day");
    EXPECT_EQ(session_.gameCodeText(), code.text());
    // Kept as the day's puzzle, to go on as one.
    const std::optional<KeptGameRecord> kept = lastKept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->day, today);
    // The kept record must be enough to build the run again, with its day; without it the game
    // would go on as an ordinary coded level.
    const std::optional<RunStart> goesOn = KeptRun::startOf(*kept);
    ASSERT_TRUE(goesOn && goesOn->custom);
    EXPECT_EQ(goesOn->custom->day, today);

    // Three ticks make this a solve of 3 seconds, the time expected in the submit below, beside
    // the number of moves home.
    for (int i = 0; i < 3; ++i)
        session_.tickSecond();
    playHome();
    EXPECT_EQ(records_.submits, (std::vector<MemoryRecordBook::Submit>{
                                    {DayPuzzle::kRecordsKey, 3, int(wayHomeLength_)}}));
    // Yesterday's line put in above and the one line the solve added.
    ASSERT_EQ(history_.entries.size(), 2u);
    EXPECT_EQ(history_.entries[1].key, DayPuzzle::historyKey(today));
    EXPECT_EQ(history_.entries[1].outcome, SolveEntry::Outcome::Solved);
    const std::optional<SolveReport>& report = session_.solveReport();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->dayPuzzle);
    EXPECT_EQ(report->daysInRow, 2);
    EXPECT_EQ(report->code, code.text());
}
