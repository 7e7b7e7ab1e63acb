// A saved game of the table goes on where it was saved; a save the table
// cannot hold starts the table afresh.
#include "SessionFixture.h"

#include <climits>

class Resume : public SessionTest {
  protected:
    // A position of the table's level, a few moves into it, saved and left.
    SavedPosition savedAfterMoves(int level, int moves, int seconds) {
        beginTable(freshAt(level));
        startPlaying();
        for (int i = 0; i < moves; ++i)
            session_.play(wayHome().front());
        for (int i = 0; i < seconds; ++i)
            session_.tickSecond();
        session_.command(C::Leave);
        session_.answer(Q::ConfirmLeave, true);
        session_.answer(Q::OfferSave, true);
        session_.end();
        EXPECT_EQ(shelf_.saved.size(), 1u);
        return shelf_.saved.empty() ? SavedPosition{} : shelf_.saved.back();
    }
};

TEST_F(Resume, ASavedPositionComesBackWithItsClockMovesAndHistory) {
    beginTable(freshAt(9));
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    setUp();
    const std::vector<int> start = session_.level()->layout();
    session_.end();
    GameRandom::shared().restart();
    const SavedPosition saved = savedAfterMoves(9, 2, 3725);
    ASSERT_NE(saved.layout, start);

    beginTable(saved);
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    EXPECT_STREQ(session_.view().entry->name, "Med Tri Image");
    EXPECT_EQ(session_.view().scrambleLeft, 0);
    setUp();
    EXPECT_EQ(session_.level()->layout(), saved.layout);
    session_.start();
    const SessionView view = session_.view();
    EXPECT_EQ(view.seconds, 3725);
    EXPECT_EQ(view.moves, 2);
    EXPECT_TRUE(view.inPlay);
    // Its history came with it: undone back to the scrambled start.
    session_.command(C::Undo);
    session_.command(C::Undo);
    EXPECT_EQ(session_.level()->layout(), start);
    EXPECT_EQ(session_.view().moves, 0);

    // The next level starts afresh.
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    EXPECT_STREQ(session_.view().entry->name, "Med Square Image");
    EXPECT_EQ(session_.view().seconds, 0);
    EXPECT_EQ(session_.view().moves, 0);
    EXPECT_EQ(session_.view().scrambleLeft, shelf_.counts[2]);
}

TEST_F(Resume, ASavedLevelOutsideTheTableStartsTheTableAfresh) {
    for (const int level : {-1, 24, 1000000, INT_MIN}) {
        SCOPED_TRACE(level);
        SavedPosition saved = freshAt(level);
        saved.played = 5;
        saved.moves = 6;
        beginTable(saved);
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        EXPECT_STREQ(session_.view().entry->name, "Easy Tri Tiles");
        EXPECT_EQ(session_.run().nextLevel(), 1);
        // The save belongs to no level of the table: none of it comes along.
        EXPECT_EQ(session_.view().seconds, 0);
        EXPECT_EQ(session_.view().moves, 0);
        EXPECT_EQ(session_.view().scrambleLeft, shelf_.counts[3]);
        session_.end();
    }
}

// A layout that is no position of the level's board: the level afresh, scrambled.
TEST_F(Resume, ALayoutThatIsNoPositionGivesAFreshScramble) {
    const SavedPosition good = savedAfterMoves(4, 1, 99);
    std::vector<int> oneTile(good.layout.size(), 3);
    std::vector<int> short_(good.layout.begin(), good.layout.end() - 1);
    for (const std::vector<int>& layout : {oneTile, short_, std::vector<int>{5, 4}}) {
        SCOPED_TRACE(layout.size());
        SavedPosition saved = good;
        saved.layout = layout;
        beginTable(saved);
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        EXPECT_STREQ(session_.view().entry->name, "Easy Square Image");
        EXPECT_EQ(session_.view().scrambleLeft, shelf_.counts[3]);
        EXPECT_EQ(session_.view().seconds, 0);
        EXPECT_EQ(session_.view().moves, 0);
        session_.end();
    }
}

TEST_F(Resume, CellsBeyondTheBoardAreIgnored) {
    SavedPosition saved = savedAfterMoves(1, 1, 10);
    const std::vector<int> position = saved.layout;
    saved.layout.insert(saved.layout.end(), 300, 0);
    beginTable(saved);
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    setUp();
    EXPECT_EQ(session_.level()->layout(), position);
    EXPECT_EQ(session_.view().moves, 1);
}
