// A solve counts the moment the rules say so: recorded, noted in the history
// and kept before play() returns, whatever the screen still animates. A level
// left once its clock ran is noted as left, once.
#include "SessionFixture.h"

#include <functional>

// Drives a level to the edge of its solve or to a leave, then reads what reached the record book,
// the history and the keeper. The solving tests stop one move short, so whatever shows up after
// the last play() comes from that move. A helped solve must stay out of the record book yet still
// enter the history. The leaving test ends the session repeatedly to show that a level is noted no
// more than once.
class Solving : public SessionTest {
  protected:
    // Easy Square Tiles, a move or so from home, after some seconds; all but
    // the solving move played.
    Move upToTheSolvingMove(int seconds) {
        scrambleLittle();
        beginTable(freshAt(1));
        startPlaying();
        for (int i = 0; i < seconds; ++i)
            session_.tickSecond();
        // Read after the ticks but before any move, so its size is the whole count of the solve. A
        // way of one move leaves playAllBut() nothing to play.
        const std::vector<Move> way = wayHome();
        playAllBut(way, 1);
        movesToSolve_ = int(way.size());
        // Drops the events and keeper calls of the set-up, so the tests can compare whole lists
        // against the last move alone.
        forgetWhatHappened();
        return way.back();
    }
    int movesToSolve_ = 0;
};

TEST_F(Solving, ASolveIsRecordedNotedAndKeptInTheStepOfItsMove) {
    struct Round {
        int seconds;
        bool newBestTime;
        int bestSeconds;
    };
    // The second solve is slower, in as many moves: it beats nothing.
    for (const Round round : {Round{5, true, 5}, Round{9, false, 5}}) {
        SCOPED_TRACE(round.seconds);
        // Empties the list of submits, not the bests the book holds: the second round takes 9
        // seconds and still reports the first round's 5.
        records_.submits.clear();
        history_.entries.clear();
        const Move last = upToTheSolvingMove(round.seconds);
        ASSERT_TRUE(records_.submits.empty());
        ASSERT_TRUE(history_.entries.empty());

        ASSERT_TRUE(session_.play(last));
        const MemoryRecordBook::Submit submitted{"Level02", round.seconds, movesToSolve_};
        EXPECT_EQ(records_.submits, std::vector{submitted});
        ASSERT_EQ(history_.entries.size(), 1u);
        const SolveEntry& noted = history_.entries[0];
        EXPECT_EQ(noted.key, "Level02");
        EXPECT_EQ(noted.seconds, round.seconds);
        EXPECT_EQ(noted.moves, movesToSolve_);
        EXPECT_EQ(noted.outcome, SolveEntry::Outcome::Solved);
        // Kept in the same step: the next level, afresh.
        EXPECT_EQ(keeper_.kinds(), std::vector{RecordingKeeper::Kind::KeepNow});
        // The keeper read this record from the session inside keepNow(), so it shows the state at
        // that call, not after play() returned. Level 2 is the one after "Level02", whose index is
        // 1.
        const std::optional<KeptGameRecord> kept = lastKept();
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->table);
        EXPECT_EQ(kept->level, 2);
        EXPECT_TRUE(kept->layout.empty());
        EXPECT_EQ(events_, (std::vector{Kind::MoveMade, Kind::Solved}));

        const std::optional<SolveReport>& report = session_.solveReport();
        ASSERT_TRUE(report);
        EXPECT_FALSE(report->helped);
        EXPECT_EQ(report->newBestTime, round.newBestTime);
        // One flag serves both checks: the first round sets both records, and the second is slower
        // with an equal move count, which is no new record.
        EXPECT_EQ(report->newFewestMoves, round.newBestTime);
        EXPECT_EQ(report->bestSeconds, round.bestSeconds);
        EXPECT_EQ(report->fewestMoves, movesToSolve_);
        EXPECT_FALSE(report->dayPuzzle);
        EXPECT_EQ(report->code, session_.gameCodeText());
        EXPECT_FALSE(report->code.empty());
        session_.end();
    }
}

TEST_F(Solving, TheLastLevelSolvedLeavesNothingToKeep) {
    scrambleLittle();
    beginTable(freshAt(kLevelCount - 1));
    startPlaying();
    playHome();
    // lastKept() is also empty when the keeper was told nothing, so a call must be proved before
    // its missing record means anything.
    ASSERT_FALSE(keeper_.calls.empty());
    EXPECT_EQ(keeper_.calls.back().kind, RecordingKeeper::Kind::KeepNow);
    EXPECT_FALSE(lastKept());
}

TEST_F(Solving, AHelpedSolveSetsNoRecordAndIsNotedAsHelped) {
    records_.submit("Level02", 1, 1); // the best there is, reported as it stands
    records_.submits.clear();
    const std::pair<const char*, C> helps[] = {{"a hint", C::Hint}, {"the solution", C::Solution}};
    for (const auto& [what, help] : helps) {
        SCOPED_TRACE(what);
        history_.entries.clear();
        const Move last = upToTheSolvingMove(3);
        // Help is granted in two steps: the command returns a question, and the yes to it must
        // lead to no further one.
        const std::optional<Q> question = session_.command(help);
        ASSERT_TRUE(question);
        EXPECT_EQ(session_.answer(*question, true), std::nullopt);
        // Stops the solution before it can make the closing move, which play(last) has to make
        // itself.
        session_.stopSolution();
        ASSERT_TRUE(session_.view().helped);
        ASSERT_TRUE(session_.play(last));
        ASSERT_TRUE(session_.view().solved);

        // Three seconds would not beat the best of 1 anyway, so it is the empty list that shows
        // the solve was never submitted.
        EXPECT_TRUE(records_.submits.empty());
        ASSERT_EQ(history_.entries.size(), 1u);
        EXPECT_EQ(history_.entries[0].outcome, SolveEntry::Outcome::Helped);
        EXPECT_EQ(history_.entries[0].moves, movesToSolve_);
        const std::optional<SolveReport>& report = session_.solveReport();
        ASSERT_TRUE(report);
        EXPECT_TRUE(report->helped);
        EXPECT_FALSE(report->newBestTime || report->newFewestMoves);
        EXPECT_EQ(report->bestSeconds, 1);
        session_.end();
    }
}

TEST_F(Solving, ALevelLeftOnceItsClockRanIsNotedAsLeftOnce) {
    struct Case {
        const char* what;
        bool started;
        std::function<void()> leave;
        bool noted;
    };
    // The inner lambda runs after this call has returned, so it holds its own copy of save. It
    // returns nothing, as the ASSERT macros require.
    const auto leaveAnswering = [this](bool save) {
        return [this, save] {
            ASSERT_EQ(session_.command(C::Leave), Q::ConfirmLeave);
            ASSERT_EQ(session_.answer(Q::ConfirmLeave, true), Q::OfferSave);
            ASSERT_EQ(session_.answer(Q::OfferSave, save), std::nullopt);
            ASSERT_TRUE(session_.hasLeft());
        };
    };
    // A saved leave is not noted because the level is still to be finished. In the next level case
    // a new level is made but not started, so the later end() calls add no second entry.
    const Case cases[] = {
        {"back to the menus", true, [this] { session_.end(); }, true},
        {"the leave, unsaved", true, leaveAnswering(false), true},
        {"the next level", true, [this] { session_.startLevel(); }, true},
        {"the leave, saved: it goes on later", true, leaveAnswering(true), false},
        {"before its start", false, [this] { session_.end(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        history_.entries.clear();
        // The scramble counts stay as they are here: one move from home, someMove() could solve
        // the level instead of leaving it open.
        beginTable();
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        setUp();
        if (c.started) {
            session_.start();
            ASSERT_TRUE(session_.play(someMove()));
            session_.tickSecond();
            session_.tickSecond();
        }
        c.leave();
        session_.end(); // and whatever comes after
        session_.end();
        if (!c.noted) {
            EXPECT_TRUE(history_.entries.empty());
            continue;
        }
        ASSERT_EQ(history_.entries.size(), 1u);
        const SolveEntry& noted = history_.entries[0];
        EXPECT_EQ(noted.key, "Level01");
        EXPECT_EQ(noted.outcome, SolveEntry::Outcome::Left);
        // The two ticks and the single move made before leaving; the repeated end() calls must not
        // alter them.
        EXPECT_EQ(noted.seconds, 2);
        EXPECT_EQ(noted.moves, 1);
    }
}
