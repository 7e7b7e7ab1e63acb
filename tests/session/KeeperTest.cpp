// The kept game is told of every change of position or of the help taken,
// and what it would write at that moment is the game as it now stands.
#include "SessionFixture.h"

#include <functional>

using Told = RecordingKeeper::Kind;

// Each row plays one move, does its preparation, forgets what was told so far, and then compares
// the exact list of calls that its action brings about. An extra call fails a row just as a
// lacking one does.
TEST_F(SessionTest, TheKeeperIsToldOfEveryChange) {
    struct Case {
        const char* what;
        std::function<void()> before; // after one move of a level in play
        std::function<void()> act;
        std::vector<Told> told;
    };
    // The command, with yes to every question it asks.
    const auto yes = [this](C command) {
        // The command is captured by copy, because the function returned here runs long after this
        // call and its parameter are gone.
        return [this, command] {
            std::optional<Q> question = session_.command(command);
            // At least one question is required, so a command that asks nothing, such as a hint
            // once helped, has to be given directly and not through this helper.
            ASSERT_TRUE(question);
            // One answer can lead to another question: leaving a table level asks for the leave
            // and then offers a save, and both get a yes.
            while (question)
                question = session_.answer(*question, true);
        };
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"a move", nothing, [this] { session_.play(someMove()); }, {Told::KeepNow}},
        {"an undo", nothing, [this] { session_.command(C::Undo); }, {Told::KeepNow}},
        {"a redo",
         [this] { session_.command(C::Undo); },
         [this] { session_.command(C::Redo); },
         {Told::KeepNow}},
        {"a hint", nothing, yes(C::Hint), {Told::KeepNow}},
        {"a hint once helped",
         yes(C::Hint),
         [this] { session_.command(C::Hint); },
         {Told::KeepNow}},
        {"the solution taken", nothing, yes(C::Solution), {Told::KeepNow}},
        {"a step of the solution",
         yes(C::Solution),
         [this] { session_.stepSolution(true); },
         {Told::KeepNow}},
        {"a restart", nothing, yes(C::Restart), {Told::KeepNow}},
        {"a pause", nothing, [this] { session_.setPaused(true); }, {Told::Changed}},
        {"the pause's end",
         [this] { session_.setPaused(true); },
         [this] { session_.setPaused(false); },
         {Told::Changed}},
        {"a second", nothing, [this] { session_.tickSecond(); }, {Told::ClockTicked}},
        {"a leave", nothing, yes(C::Leave), {Told::Forget}},
        {"a new level", nothing, [this] { session_.startLevel(); }, {Told::Changed}},
        {"the set-up done",
         [this] { session_.startLevel(); },
         [this] {
             // The steps run until none is left, and the set-up is finished by a call of its own.
             while (session_.isScrambling())
                 session_.scrambleStep();
             session_.finishSetUp();
         },
         {Told::Changed}},
        {"a move while paused",
         [this] { session_.setPaused(true); },
         [this] { session_.play(someMove()); },
         {}},
        {"a no", nothing, [this] { session_.answer(*session_.command(C::Hint), false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beginTable();
        startPlaying();
        ASSERT_TRUE(session_.play(someMove()));
        c.before();
        // The move and the preparation have told the keeper things too; without this they would be
        // counted as the action's.
        forgetWhatHappened();
        c.act();
        EXPECT_EQ(keeper_.kinds(), c.told);
        // Rows that tell the keeper nothing have no news to compare, and after a Forget the game
        // is no longer to be kept.
        if (!c.told.empty() && c.told[0] != Told::Forget) {
            // What the keeper reads is the game as it now stands.
            const std::optional<KeptGameRecord> kept = lastKept();
            ASSERT_TRUE(kept);
            const SessionView view = session_.view();
            EXPECT_EQ(kept->moves, view.moves);
            EXPECT_EQ(kept->assisted, view.helped);
            EXPECT_EQ(kept->played, view.seconds);
            // While a level is being set up its record carries no layout; an empty one stands for
            // a board not yet ready.
            EXPECT_EQ(kept->layout.empty(), view.settingUp);
            if (!view.settingUp) {
                EXPECT_EQ(kept->layout, session_.level()->layout());
            }
        }
        if (c.told == std::vector{Told::ClockTicked}) {
            // No second was counted before this one, so the first tick hands over 1.
            EXPECT_EQ(keeper_.calls[0].seconds, 1);
        }
        session_.end();
    }
}
