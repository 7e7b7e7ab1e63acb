// Help towards the solved board, and the player's own way back: hints, the
// solution move by move, undo and redo, and a restart from the scrambled start.
#include "SessionFixture.h"

class Help : public SessionTest {
  protected:
    // Easy Square Image: every tile distinct.
    void playLevelFive() {
        // Levels are counted from zero here, so 4 is the fifth row of the table.
        beginTable(freshAt(4));
        startPlaying();
        // Setting up and starting tell events of their own; dropping them leaves what follows to
        // speak for the test's own steps.
        forgetWhatHappened();
    }
};

TEST_F(Help, FollowingTheLitHintsSolvesTheLevelWithHelp) {
    playLevelFive();
    // The first hint on an unhelped level is asked about, and the yes lights it at once. The loop
    // below therefore finds a hint already lit on its first pass and gives the command itself from
    // the second pass on, when no question comes any more.
    ASSERT_EQ(session_.command(C::Hint), Q::ConfirmHint);
    ASSERT_EQ(session_.answer(Q::ConfirmHint, true), std::nullopt);
    int hints = 0;
    // The bound ends the test instead of hanging it, should the hints ever lead round in circles.
    for (; !session_.view().solved && hints < 100; ++hints) {
        if (hints > 0) {
            ASSERT_EQ(session_.command(C::Hint), std::nullopt);
        }
        ASSERT_EQ(lastEvent(), Kind::HintLit);
        ASSERT_TRUE(session_.view().hintLit);
        // The move is found from the first and last cell of the line, so a line of one cell could
        // not name one.
        ASSERT_GE(hintLine_.size(), 2u);
        // The lit line's ends choose its move.
        const std::optional<Move> move =
            session_.level()->moveBetween(hintLine_.front(), hintLine_.back());
        ASSERT_TRUE(move);
        // The hint is put out before its move is played, and the true result confirms that one was
        // lit.
        EXPECT_TRUE(session_.putOutHint());
        ASSERT_TRUE(session_.play(*move));
    }
    EXPECT_TRUE(session_.view().solved);
    // Each pass makes one move, so this holds the way home to no more moves than the scramble
    // count for tile size 3.
    EXPECT_LE(hints, shelf_.counts[3]);
    ASSERT_EQ(history_.entries.size(), 1u);
    // A solve with hints is still noted, once, but as helped.
    EXPECT_EQ(history_.entries[0].outcome, SolveEntry::Outcome::Helped);
}

TEST_F(Help, TheSolutionPlaysStepByStepUntilStoppedOrSolved) {
    playLevelFive();
    ASSERT_EQ(session_.command(C::Solution), Q::ConfirmSolution);
    session_.answer(Q::ConfirmSolution, true);
    EXPECT_TRUE(session_.isSolving());
    EXPECT_TRUE(session_.view().solving);
    EXPECT_TRUE(session_.view().helped);

    // True says the caller is ready for the next move, and one call makes just one move.
    session_.stepSolution(true);
    EXPECT_EQ(session_.view().moves, 1);
    // A press while it plays stops it, and only stops it.
    session_.notePress();
    // The press was noted while the solution was running, so stopping keeps it as the stopping
    // press. It can be taken once: the first call gives true and uses it up, the second gives
    // false.
    session_.stopSolution();
    EXPECT_TRUE(session_.takeStoppingPress());
    EXPECT_FALSE(session_.takeStoppingPress());
    session_.stepSolution(true);
    EXPECT_EQ(session_.view().moves, 1); // stopped means stopped
    // With no solution playing there is nothing to stop, so this press is an ordinary one.
    session_.notePress();
    EXPECT_FALSE(session_.takeStoppingPress());

    // Not ready: the move that would come next is not made, and the solution ends.
    session_.command(C::Solution);
    session_.answer(Q::ConfirmSolution, true);
    session_.stepSolution(false);
    EXPECT_FALSE(session_.isSolving());
    EXPECT_EQ(session_.view().moves, 1);

    session_.command(C::Solution);
    session_.answer(Q::ConfirmSolution, true);
    forgetWhatHappened();
    // The count is a guard against a solution that never ends; the loop normally stops because the
    // solving state goes off with the last move.
    for (int i = 0; i < 1000 && session_.isSolving(); ++i)
        session_.stepSolution(true);
    EXPECT_TRUE(session_.view().solved);
    EXPECT_FALSE(session_.isSolving());
    EXPECT_EQ(lastEvent(), Kind::Solved);
    ASSERT_EQ(history_.entries.size(), 1u);
    EXPECT_EQ(history_.entries[0].outcome, SolveEntry::Outcome::Helped);
}

TEST_F(Help, UndoAndRedoWalkTheMovesBackAndForth) {
    playLevelFive();
    const std::vector<int> before = session_.level()->layout();
    EXPECT_FALSE(session_.view().canUndo);
    const Move first = someMove();
    ASSERT_TRUE(session_.play(first));
    const std::vector<int> after = session_.level()->layout();
    EXPECT_TRUE(session_.view().canUndo);

    forgetWhatHappened();
    session_.command(C::Undo);
    // An undo is told as one move made, with no event kind of its own, so a listener must not take
    // that event for a new move by the player.
    EXPECT_EQ(events_, std::vector{Kind::MoveMade});
    EXPECT_EQ(session_.level()->layout(), before);
    // An undo takes the move off the count as well, and the redo below puts it back: 1, 0, 1.
    EXPECT_EQ(session_.view().moves, 0);
    EXPECT_FALSE(session_.view().canUndo);
    EXPECT_TRUE(session_.view().canRedo);

    session_.command(C::Redo);
    EXPECT_EQ(session_.level()->layout(), after);
    EXPECT_EQ(session_.view().moves, 1);
    EXPECT_FALSE(session_.view().canRedo);

    // A new move after an undo drops what could be redone.
    session_.command(C::Undo);
    const std::vector<Move> way = wayHome();
    // The new move must differ from the one undone, or the board could not tell a fresh move from
    // a redo.
    const auto other =
        std::find_if(way.begin(), way.end(), [&](const Move& m) { return m != first; });
    ASSERT_NE(other, way.end());
    ASSERT_TRUE(session_.play(*other));
    EXPECT_FALSE(session_.view().canRedo);
    // The undo went back to 0 and the new move counts 1; the dropped move leaves no trace in the
    // figure.
    EXPECT_EQ(session_.view().moves, 1);
}

TEST_F(Help, NothingToUndoWhilePausedOrOnceSolved) {
    beginTable(freshAt(1));
    startPlaying();
    ASSERT_TRUE(session_.play(someMove()));
    // A pause hides the undo without losing it: the command does nothing meanwhile, and the same
    // move can be undone once the pause ends.
    session_.setPaused(true);
    EXPECT_FALSE(session_.view().canUndo);
    const int moves = session_.view().moves;
    forgetWhatHappened();
    session_.command(C::Undo);
    EXPECT_EQ(session_.view().moves, moves);
    EXPECT_TRUE(events_.empty());
    session_.setPaused(false);
    EXPECT_TRUE(session_.view().canUndo);
    playHome();
    EXPECT_FALSE(session_.view().canUndo);
    forgetWhatHappened();
    session_.command(C::Undo);
    EXPECT_TRUE(session_.view().solved);
    EXPECT_TRUE(events_.empty());
}

TEST_F(Help, ARestartGoesBackToTheScrambledStartKeepingClockAndHelp) {
    for (const bool helped : {false, true}) {
        SCOPED_TRACE(helped);
        beginTable(freshAt(4));
        ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
        setUp();
        // Taken after the scramble and before any move, this is the board the restart has to bring
        // back.
        const std::vector<int> start = session_.level()->layout();
        session_.start();
        ASSERT_TRUE(session_.play(someMove()));
        for (int i = 0; i < 5; ++i)
            session_.tickSecond();
        if (helped) {
            // The hint is left lit on purpose, so that the restart is also seen to put it out.
            session_.command(C::Hint);
            session_.answer(Q::ConfirmHint, true);
        }

        ASSERT_EQ(session_.command(C::Restart), Q::ConfirmRestart);
        forgetWhatHappened();
        EXPECT_EQ(session_.answer(Q::ConfirmRestart, true), std::nullopt);
        EXPECT_EQ(events_, std::vector{Kind::Restarted});
        EXPECT_EQ(session_.level()->layout(), start);
        const SessionView view = session_.view();
        EXPECT_EQ(view.moves, 0);
        // Five ticks were counted before the restart and they stay, so restarting is no way to a
        // better time.
        EXPECT_EQ(view.seconds, 5);
        EXPECT_EQ(view.helped, helped);
        EXPECT_FALSE(view.hintLit);
        EXPECT_TRUE(view.inPlay);
        EXPECT_FALSE(view.canUndo);
        EXPECT_TRUE(view.canHint);
        const std::optional<KeptGameRecord> kept = lastKept();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->layout, start);
        EXPECT_EQ(kept->moves, 0);
        // The record must match the board gone back to: no moves and no history, while the help
        // taken stays marked.
        EXPECT_TRUE(kept->history.empty());
        EXPECT_EQ(kept->assisted, helped);
        session_.end();
    }
}
