// What the player is asked before the session goes on, and what each answer
// does; a "no" changes nothing.
#include "SessionFixture.h"

#include <functional>
#include <tuple>

class Questions : public SessionTest {
  protected:
    // A level of the table in play, one move made, a second on the clock.
    void playOneMove() {
        // Leaves the session in play with something for a "no" to spoil: a move and a second that
        // are not zero. Events and keeper calls up to here are forgotten.
        beginTable();
        startPlaying();
        ASSERT_TRUE(session_.play(someMove()));
        session_.tickSecond();
        forgetWhatHappened();
    }
    // Asks through the command, then gives the answers in turn; each
    // question must be the one expected.
    void ask(C command, const std::vector<std::pair<Q, bool>>& script) {
        std::optional<Q> question = session_.command(command);
        for (const auto& [expected, yes] : script) {
            // The question is checked before it is answered, since an answer to a question that
            // was not asked would tell nothing.
            ASSERT_EQ(question, expected);
            question = session_.answer(expected, yes);
        }
        // After the last answer nothing may be left open, so a script that is too short fails as
        // well.
        ASSERT_EQ(question, std::nullopt);
    }
    // What a "no" must leave as it was.
    auto state() const {
        const SessionView v = session_.view();
        // The kept record is part of the state, so the board and the history are compared along
        // with the figures.
        return std::make_tuple(v.inPlay, v.moves, v.seconds, v.helped, v.hintLit, v.solving,
                               v.percent, session_.hasLeft(), session_.keptRecord());
    }
};

TEST_F(Questions, TheHintIsAskedAboutOnlyUntilTheLevelIsHelped) {
    const std::pair<const char*, C> helps[] = {{"a hint", C::Hint}, {"the solution", C::Solution}};
    for (const auto& [what, help] : helps) {
        SCOPED_TRACE(what);
        playOneMove();
        // This question is left unanswered and the help is then asked for again. An open question
        // binds nothing: the next command simply asks its own.
        EXPECT_EQ(session_.command(C::Hint), Q::ConfirmHint);
        const std::optional<Q> question = session_.command(help);
        ASSERT_TRUE(question);
        EXPECT_EQ(session_.answer(*question, true), std::nullopt);
        // Both are called whichever help was taken: the solution would still be playing, or the
        // hint still lit. What stays is the mark that the level was helped.
        session_.stopSolution();
        session_.putOutHint();
        ASSERT_TRUE(session_.view().helped);
        forgetWhatHappened();
        // Any help counts, so the solution taken earlier also spares the question before a hint,
        // which now lights at once.
        EXPECT_EQ(session_.command(C::Hint), std::nullopt);
        EXPECT_EQ(events_, std::vector{Kind::HintLit});
        EXPECT_TRUE(session_.view().hintLit);
        // The solution is asked about every time.
        EXPECT_EQ(session_.command(C::Solution), Q::ConfirmSolution);
        session_.end();
    }
}

TEST_F(Questions, NoChangesNothing) {
    struct Case {
        const char* what;
        C command;
        std::vector<std::pair<Q, bool>> script;
        // Most rows never reach a save and keep this default; the last two make the save fail,
        // each in its own way, to reach the question that follows.
        MemoryGameShelf::SaveGoes saveGoes = MemoryGameShelf::SaveGoes::Written;
    };
    const Case cases[] = {
        {"hint", C::Hint, {{Q::ConfirmHint, false}}},
        {"solution", C::Solution, {{Q::ConfirmSolution, false}}},
        {"restart", C::Restart, {{Q::ConfirmRestart, false}}},
        {"leave", C::Leave, {{Q::ConfirmLeave, false}}},
        {"leave, unsaved",
         C::Leave,
         {{Q::ConfirmLeave, true}, {Q::OfferSave, true}, {Q::LeaveUnsaved, false}},
         MemoryGameShelf::SaveGoes::NotWritten},
        {"leave, out of memory",
         C::Leave,
         {{Q::ConfirmLeave, true}, {Q::OfferSave, true}, {Q::LeaveOutOfMemory, false}},
         MemoryGameShelf::SaveGoes::OutOfMemory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shelf_.saveGoes = c.saveGoes;
        history_.entries.clear();
        playOneMove();
        // Taken once the move and the second are in, and compared after the script has run to its
        // final "no".
        const auto before = state();
        ask(c.command, c.script);
        // Even a "no" after two yeses must change nothing: the leave is carried out after the last
        // answer and not bit by bit along the way.
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(events_.empty());
        EXPECT_TRUE(keeper_.calls.empty());
        EXPECT_TRUE(history_.entries.empty());
        // In the two rows that try to save, the shelf fails before it stores anything, so the list
        // stays empty there too.
        EXPECT_TRUE(shelf_.saved.empty());
        // Play goes on.
        EXPECT_TRUE(session_.play(someMove()));
        session_.end();
    }
}

TEST_F(Questions, LeaveAndEachAnswer) {
    using Save = MemoryGameShelf::SaveGoes;
    // The script holds the questions in the order they must come. A failed save adds a third one,
    // and which one depends on how it failed: not written or out of memory.
    struct Case {
        const char* what;
        bool table;
        Save saveGoes;
        std::vector<std::pair<Q, bool>> script;
        bool leaves;
        bool saved;
    };
    const Case cases[] = {
        {"a custom level: no save to offer",
         false,
         Save::Written,
         {{Q::ConfirmLeave, true}},
         true,
         false},
        {"the table, unsaved",
         true,
         Save::Written,
         {{Q::ConfirmLeave, true}, {Q::OfferSave, false}},
         true,
         false},
        {"the table, saved",
         true,
         Save::Written,
         {{Q::ConfirmLeave, true}, {Q::OfferSave, true}},
         true,
         true},
        {"the save not written, left anyway",
         true,
         Save::NotWritten,
         {{Q::ConfirmLeave, true}, {Q::OfferSave, true}, {Q::LeaveUnsaved, true}},
         true,
         false},
        {"the save out of memory, left anyway",
         true,
         Save::OutOfMemory,
         {{Q::ConfirmLeave, true}, {Q::OfferSave, true}, {Q::LeaveOutOfMemory, true}},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shelf_.saveGoes = c.saveGoes;
        // The shelf outlives each row, so saves of an earlier row would be counted in this one.
        shelf_.saved.clear();
        if (c.table)
            beginTable();
        else
            beginCustom(oneLevel(1, 3, 0));
        startPlaying();
        ASSERT_TRUE(session_.play(someMove()));
        forgetWhatHappened();
        ask(C::Leave, c.script);
        EXPECT_EQ(session_.hasLeft(), c.leaves);
        // However many questions were asked, the leave is told once, and the keeper gets a single
        // Forget.
        EXPECT_EQ(events_, std::vector{Kind::Left});
        EXPECT_EQ(keeper_.kinds(), std::vector{RecordingKeeper::Kind::Forget});
        ASSERT_EQ(shelf_.saved.size(), c.saved ? 1u : 0u);
        if (c.saved) {
            const SavedPosition& saved = shelf_.saved[0];
            // The level is saved as its index in the table, so the first level is 0.
            EXPECT_EQ(saved.level, 0);
            EXPECT_EQ(saved.moves, 1);
            // The level can still be read after the leave, which lets the saved position be
            // compared with the board itself; it goes with end() below.
            EXPECT_EQ(saved.layout, session_.level()->layout());
            EXPECT_EQ(saved.history, session_.level()->history().toText());
        }
        session_.end();
    }
}

// No run was begun, so there is nothing to lose and no question to ask: the leave happens within
// the command. The keeper is told to forget all the same.
TEST_F(Questions, WithNoGameInProgressLeaveAsksNothing) {
    EXPECT_EQ(session_.command(C::Leave), std::nullopt);
    EXPECT_TRUE(session_.hasLeft());
    EXPECT_EQ(events_, std::vector{Kind::Left});
    EXPECT_EQ(keeper_.kinds(), std::vector{RecordingKeeper::Kind::Forget});
}

// Help and a restart are asked about only while the level is in play.
TEST_F(Questions, NothingIsAskedOutsidePlay) {
    beginTable();
    ASSERT_EQ(session_.startLevel(), GameSession::Start::Started);
    // Undo and redo never ask, in play or out of it; they are listed so that they are tried in
    // each of these states too.
    const auto nothingAsked = [this] {
        for (const C command : {C::Hint, C::Solution, C::Restart, C::Undo, C::Redo})
            EXPECT_EQ(session_.command(command), std::nullopt);
    };
    nothingAsked(); // setting up
    setUp();
    nothingAsked(); // before the start
    session_.start();
    // With a move made there would be something to restart or undo, so the silence during the
    // pause is owed to the pause.
    ASSERT_TRUE(session_.play(someMove()));
    session_.setPaused(true);
    nothingAsked();
    session_.setPaused(false);
    playHome();
    nothingAsked();
    // Leaving is the exception: it is still asked about after the solve, because the run goes on
    // to further levels.
    EXPECT_EQ(session_.command(C::Leave), Q::ConfirmLeave);
}
