// A run walked level by level: made, scrambled, started, played home, solved,
// and on to the next, with the options' counts read as each level starts.
#include "SessionFixture.h"

class LevelFlow : public SessionTest {};

TEST_F(LevelFlow, TheTableFromItsFirstLevelToItsThird) {
    // Without a run there is no level to start, and the answer says so instead of failing.
    EXPECT_EQ(session_.startLevel(), GameSession::Start::NoRun);
    beginTable();
    EXPECT_TRUE(session_.inProgress());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LevelEntry& entry = levelTable[size_t(i)];
        // Tens tell the tile size and units the level, so a count from the wrong size or an
        // earlier level shows. For the second level, i = 1, the counts are 11, 21, 31 and 41.
        shelf_.counts = {10 + i, 20 + i, 30 + i, 40 + i}; // read anew by every level
        forgetWhatHappened();
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        EXPECT_EQ(events_, std::vector<Kind>{Kind::LevelStarted});
        SessionView view = session_.view();
        EXPECT_EQ(view.entry, &entry);
        EXPECT_EQ(view.levelNumber, i + 1);
        EXPECT_TRUE(view.settingUp);
        EXPECT_FALSE(view.inPlay);
        EXPECT_EQ(view.percent, 0);
        EXPECT_EQ(view.scrambleLeft, shelf_.counts[size_t(entry.tileSize)]);

        setUp();
        // One move is tried twice, before the start and after the solve; both times it must be
        // refused.
        const Move move = someMove();
        EXPECT_FALSE(session_.play(move)); // not before the start
        session_.start();
        EXPECT_TRUE(session_.view().inPlay);
        // The scramble must have left the board short of home, or there would be nothing to play.
        EXPECT_LT(session_.view().percent, 100);
        playHome();
        EXPECT_EQ(lastEvent(), Kind::Solved);
        view = session_.view();
        EXPECT_FALSE(view.inPlay);
        EXPECT_EQ(view.percent, 100);
        // The count equals the length of the way home, which also shows that the move refused
        // before the start was not counted.
        EXPECT_EQ(view.moves, int(wayHomeLength_));
        EXPECT_FALSE(session_.play(move)); // nor after the solve
        session_.setPaused(true);          // nor a pause
        EXPECT_FALSE(session_.view().paused);
    }
    // The next level is an index from zero: after levels 0, 1 and 2 it stands at 3.
    EXPECT_EQ(session_.run().nextLevel(), 3);
}

TEST_F(LevelFlow, PastTheLastLevelTheRunIsOver) {
    scrambleLittle();
    beginTable(freshAt(kLevelCount - 1));
    startPlaying();
    EXPECT_STREQ(session_.view().entry->name, levelTable[kLevelCount - 1].name);
    playHome();
    forgetWhatHappened();
    // The run is over but not yet ended, so the answer differs from that of no run; only after
    // end() does it become NoRun.
    EXPECT_EQ(session_.startLevel(), GameSession::Start::RunOver);
    EXPECT_TRUE(events_.empty());
    session_.end();
    EXPECT_FALSE(session_.inProgress());
    EXPECT_EQ(session_.startLevel(), GameSession::Start::NoRun);
}

// A count the options should not hold still scrambles, and no level starts solved.
TEST_F(LevelFlow, AScrambleCountOfNoneScramblesOnce) {
    shelf_.counts = {0, 0, 0, 0};
    beginTable();
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    // A count of zero is raised to one, since a board without any scramble step would start
    // solved.
    EXPECT_EQ(session_.view().scrambleLeft, 1);
    setUp();
    EXPECT_LT(session_.view().percent, 100);
}

TEST_F(LevelFlow, ACustomChoiceWithNoBoardStartsNoLevel) {
    struct Case {
        // Shapes 3 and -1 and size 5 lie outside the ranges and are refused as such. Size 4 is
        // within its range, but none of the three shapes has a custom board of that size, so the
        // run gets as far as using the level up.
        int shape;
        int size;
        GameSession::Start start;
        int nextLevel; // a level without a board is used up; one of no shape or size is not
    };
    const Case cases[] = {
        {3, 0, GameSession::Start::InvalidShape, 0}, {-1, 0, GameSession::Start::InvalidShape, 0},
        {1, 5, GameSession::Start::InvalidSize, 0},  {2, 4, GameSession::Start::NoSuchBoard, 1},
        {1, 4, GameSession::Start::NoSuchBoard, 1},  {0, 4, GameSession::Start::NoSuchBoard, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.size);
        beginCustom(oneLevel(c.shape, c.size, 0));
        forgetWhatHappened();
        EXPECT_EQ(session_.startLevel(), c.start);
        EXPECT_EQ(session_.run().nextLevel(), c.nextLevel);
        // A refused start leaves no half-made level behind, and nobody is told of one.
        EXPECT_EQ(session_.level(), nullptr);
        EXPECT_FALSE(session_.view().hasLevel);
        EXPECT_FALSE(session_.levelInPlay());
        EXPECT_TRUE(events_.empty());
        session_.end();
    }
}

TEST_F(LevelFlow, EveryLevelOfTheTableStartsInTurn) {
    scrambleLittle();
    beginTable();
    for (int i = 0; i < kLevelCount; ++i) {
        SCOPED_TRACE(i);
        const LevelEntry& entry = levelTable[size_t(i)];
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        EXPECT_EQ(session_.view().entry, &entry);
        // The index moves on as soon as a level starts, not when it is solved. That is why calling
        // startLevel again and again walks the whole table here without a move being played.
        EXPECT_EQ(session_.run().nextLevel(), i + 1);
        EXPECT_EQ(session_.level()->board().columns(), gridParameter(entry.shape, entry.tileSize));
    }
    EXPECT_EQ(session_.startLevel(), GameSession::Start::RunOver);
}

// All 3 shapes, 9 backgrounds and 4 sizes are tried together, 108 choices, each as a run of its
// own.
TEST_F(LevelFlow, EveryCustomChoiceStartsAsItsOwnLevel) {
    scrambleLittle();
    for (int shape = 0; shape < 3; ++shape) {
        for (int background = 0; background < 9; ++background) {
            for (int size = 0; size < 4; ++size) {
                SCOPED_TRACE(testing::Message() << shape << " " << background << " " << size);
                beginCustom(oneLevel(shape, size, background));
                ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
                const LevelEntry* entry = session_.view().entry;
                ASSERT_NE(entry, nullptr);
                EXPECT_STREQ(entry->label, "--");
                EXPECT_STREQ(entry->name, "Custom Level");
                EXPECT_EQ(std::tie(entry->shape, entry->tileSize, entry->background),
                          std::tie(shape, size, background));
                EXPECT_EQ(session_.level()->board().columns(), gridParameter(shape, size));
                // A custom run holds one level, so the next start finds it over even though that
                // level was never solved.
                EXPECT_EQ(session_.startLevel(), GameSession::Start::RunOver);
                session_.end();
            }
        }
    }
}

TEST_F(LevelFlow, TheFirstScrambleRepeatsAfterARestartOfTheGenerator) {
    std::vector<std::vector<int>> boards;
    for (int round = 0; round < 2; ++round) {
        // Both rounds draw from the one shared generator. Without the restart the second round
        // would go on where the first stopped and be scrambled differently.
        GameRandom::shared().restart();
        beginTable();
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        setUp();
        boards.push_back(session_.level()->layout());
        session_.end();
    }
    EXPECT_EQ(boards[0], boards[1]);
}

// The screen shows a move from what the event tells: its line, and the
// figures as they stood before it.
TEST_F(LevelFlow, AMoveIsToldWithItsLineAndTheFiguresBeforeIt) {
    beginTable(freshAt(4));
    startPlaying();
    for (const Move& move : wayHome()) { // the last move at least changes the per cent
        // The figures are read before the move, because afterwards the view shows the new ones and
        // the event is the one place left that tells the old.
        const SessionView before = session_.view();
        ASSERT_TRUE(session_.play(move));
        EXPECT_EQ(lastMove_.move, move);
        std::array<CellPos, Level::kLineCapacity> cells{};
        const int count = session_.level()->lineOf(move, cells);
        // The array has room for the longest line, and the returned count says how many cells were
        // filled; the rest are left out of the comparison.
        EXPECT_EQ(lastMove_.line, std::vector<CellPos>(cells.begin(), cells.begin() + count));
        EXPECT_EQ(lastMove_.movesBefore, before.moves);
        EXPECT_EQ(lastMove_.percentBefore, before.percent);
        // Once the level is solved a further move would be refused and fail the assertion above.
        if (session_.view().solved)
            break;
    }
    EXPECT_TRUE(session_.view().solved);
}

TEST_F(LevelFlow, TheClockCountsOnlyWhileTheLevelIsInPlay) {
    scrambleLittle();
    beginTable();
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    // Gives the clock's total, not the seconds added, so the values below run 0, 0, 3, 3, 4, 4.
    const auto tick = [this](int seconds) {
        for (int i = 0; i < seconds; ++i)
            session_.tickSecond();
        return session_.view().seconds;
    };
    EXPECT_EQ(tick(2), 0); // setting up
    setUp();
    EXPECT_EQ(tick(2), 0); // before the start
    session_.start();
    EXPECT_EQ(tick(3), 3);
    // The pause holds the clock without resetting it: two ticks leave it at 3, and the first one
    // after the pause makes it 4.
    session_.setPaused(true);
    EXPECT_FALSE(session_.view().inPlay);
    EXPECT_TRUE(session_.view().paused);
    EXPECT_EQ(tick(2), 3);
    session_.setPaused(false);
    EXPECT_EQ(tick(1), 4);
    playHome();
    EXPECT_EQ(tick(2), 4); // solved
}
