// The rules of one level, played with no application object and no window.
#include "play/Level.h"
#include "core/GameRandom.h"
#include "play/LevelRun.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The options' counts on a fresh start.
constexpr ScrambleCounts kScrambleCounts = {30, 40, 60, 80};

// Every shape and size, as pictures and as coloured patterns.
std::vector<LevelEntry> everyBoard() {
    std::vector<LevelEntry> entries;
    for (int shape = 0; shape < 3; ++shape)
        for (int size = 0; size < 4; ++size)
            for (int background : {0, 3})
                entries.push_back({"--", "Custom Level", shape, size, background, 0});
    return entries;
}

std::string nameOf(const LevelEntry& e) {
    return "shape " + std::to_string(e.shape) + " size " + std::to_string(e.tileSize) +
           (e.background == 0 ? " pattern" : " picture");
}

std::unique_ptr<Level> scrambledLevel(const LevelEntry& entry, int moves) {
    auto level = Level::create(entry);
    EXPECT_TRUE(level);
    level->beginScramble(moves);
    for (int i = 0; i < 5000 && level->phase() == Level::Phase::SettingUp; ++i)
        level->scrambleStep();
    EXPECT_EQ(level->phase(), Level::Phase::WaitingForStart);
    level->start();
    return level;
}

// Moves a player might make: lines through random tiles along random axes.
Move someMove(const Level& level, std::mt19937& random) {
    const Puzzle& board = level.board();
    while (true) {
        const CellPos cell{int(random() % unsigned(board.columns())),
                           int(random() % unsigned(board.rows()))};
        const Move move{cell, int(random() % 4)};
        if (board.tileAt(cell) && level.lineOf(move, {}) > 0)
            return move;
    }
}

class LevelRules : public testing::Test {
  protected:
    LevelRules() { GameRandom::shared().restart(); }
};

TEST_F(LevelRules, EveryBoardIsSolvedByTakingItsScrambleBack) {
    for (const LevelEntry& entry : everyBoard()) {
        SCOPED_TRACE(nameOf(entry));
        auto level = scrambledLevel(entry, 20);
        const std::vector<Move> scramble = level->scramble();
        ASSERT_FALSE(level->isSolved());
        ASSERT_GE(scramble.size(), 1u);
        for (auto it = scramble.rbegin(); it != scramble.rend() && !level->isSolved(); ++it)
            EXPECT_TRUE(level->play(*it));
        EXPECT_TRUE(level->isSolved());
        EXPECT_EQ(level->percentCorrect(), 100);
        EXPECT_FALSE(level->clockRuns());
        EXPECT_FALSE(level->canUndo());
        EXPECT_FALSE(level->play(scramble.front())); // a solved level takes no move
    }
}

// A level played, paused and half solved lends its board to the next level on
// the same board: the new level starts exactly like one cut afresh.
TEST_F(LevelRules, ASpareLevelOnTheSameBoardGivesItsBoardBackHome) {
    for (const LevelEntry& entry : everyBoard()) {
        SCOPED_TRACE(nameOf(entry));
        auto spare = scrambledLevel(entry, 15);
        std::mt19937 random(3);
        for (int i = 0; i < 5; ++i)
            spare->play(someMove(*spare, random));
        spare->setPaused(true);
        const Puzzle* lent = &spare->board();

        LevelEntry next = entry;
        next.winPicture = 2;
        auto reused = Level::create(next, std::move(spare));
        auto fresh = Level::create(next);
        ASSERT_TRUE(reused && fresh);
        EXPECT_EQ(&reused->board(), lent);
        EXPECT_EQ(reused->layout(), fresh->layout());
        EXPECT_EQ(reused->entry().winPicture, 2);
        EXPECT_EQ(reused->phase(), Level::Phase::SettingUp);
        EXPECT_FALSE(reused->isPaused());
        EXPECT_EQ(reused->moveCount(), 0);
        EXPECT_FALSE(reused->history().canUndo());
        EXPECT_TRUE(reused->scramble().empty());
        EXPECT_EQ(reused->percentCorrect(), 100);
    }
}

TEST_F(LevelRules, ASpareOnAnotherBoardIsNotUsed) {
    const LevelEntry square{"--", "Custom Level", 1, 1, 3, 0};
    const LevelEntry cases[] = {
        {"--", "Custom Level", 2, 1, 3, 0}, // another shape
        {"--", "Custom Level", 1, 2, 3, 0}, // another size
        {"--", "Custom Level", 1, 1, 0, 0}, // the colours of a pattern
    };
    for (const LevelEntry& entry : cases) {
        SCOPED_TRACE(nameOf(entry));
        auto spare = Level::create(square);
        const Puzzle* lent = &spare->board();
        auto level = Level::create(entry, std::move(spare));
        ASSERT_TRUE(level);
        EXPECT_NE(&level->board(), lent);
        const auto fresh = Level::create(entry);
        EXPECT_EQ(level->layout(), fresh->layout());
        for (int r = 0; r < level->board().rows(); ++r)
            for (int c = 0; c < level->board().columns(); ++c)
                EXPECT_EQ(level->board().expectedId({c, r}), fresh->board().expectedId({c, r}));
    }
}

TEST_F(LevelRules, UndoAndRedoWalkThePathAndANewMoveDropsTheRedoBranch) {
    auto level = scrambledLevel(levelTable[7], 30); // Med Square Tiles
    std::mt19937 random(7);
    const std::vector<int> start = level->layout();
    std::vector<std::vector<int>> after;
    std::vector<Move> moves;
    for (int i = 0; i < 3; ++i) {
        moves.push_back(someMove(*level, random));
        ASSERT_TRUE(level->play(moves.back()));
        after.push_back(level->layout());
    }
    EXPECT_EQ(level->moveCount(), 3);
    ASSERT_TRUE(level->undo());
    EXPECT_EQ(level->layout(), after[1]);
    ASSERT_TRUE(level->undo());
    EXPECT_EQ(level->layout(), after[0]);
    EXPECT_EQ(level->moveCount(), 1);
    ASSERT_TRUE(level->redo());
    EXPECT_EQ(level->layout(), after[1]);
    EXPECT_EQ(level->moveCount(), 2);
    EXPECT_TRUE(level->canRedo());

    ASSERT_TRUE(level->play(someMove(*level, random)));
    EXPECT_FALSE(level->canRedo());
    EXPECT_FALSE(level->redo());
    EXPECT_EQ(level->moveCount(), 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(level->undo());
    EXPECT_FALSE(level->undo()); // never into the scramble
    EXPECT_EQ(level->layout(), start);
    EXPECT_EQ(level->moveCount(), 0);
}

TEST_F(LevelRules, UndoingEveryMoveOfARandomGameReturnsTheScrambledStart) {
    std::mt19937 random(11);
    for (const LevelEntry& entry : everyBoard()) {
        SCOPED_TRACE(nameOf(entry));
        auto level = scrambledLevel(entry, 15);
        const std::vector<int> start = level->layout();
        int played = 0;
        for (int i = 0; i < 40 && !level->isSolved(); ++i)
            played += level->play(someMove(*level, random)) ? 1 : 0;
        if (level->isSolved())
            continue; // a random game that happens to solve its board cannot be undone
        EXPECT_EQ(level->moveCount(), played);
        while (level->undo()) {
        }
        EXPECT_EQ(level->layout(), start);
        EXPECT_EQ(level->moveCount(), 0);
    }
}

TEST_F(LevelRules, PauseStopsPlayAndTheClock) {
    auto level = scrambledLevel(levelTable[1], 10);
    level->tickClock();
    level->setPaused(true);
    level->tickClock();
    std::mt19937 random(3);
    EXPECT_FALSE(level->play(someMove(*level, random)));
    level->setPaused(false);
    level->tickClock();
    EXPECT_EQ(level->seconds(), 2);
}

TEST_F(LevelRules, ASavedGameKeepsItsHistory) {
    auto level = scrambledLevel(levelTable[4], 25); // Easy Square Image
    const std::vector<int> start = level->layout();
    std::mt19937 random(5);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(level->play(someMove(*level, random)));
    level->undo();
    LevelRun run;
    const SavedPosition saved = [&] {
        // The run stands on the level after this one was started.
        SavedPosition start;
        start.level = 4;
        start.layout = LevelRun::freshLayout();
        run.begin({std::nullopt, start});
        run.startUpcoming(kScrambleCounts);
        return run.savedPosition(*level);
    }();
    EXPECT_EQ(saved.level, 4);
    EXPECT_EQ(saved.moves, 5);
    EXPECT_EQ(saved.layout, level->layout());

    auto resumed = Level::create(levelTable[4]);
    ASSERT_TRUE(
        resumed->resume(saved.layout, saved.played, saved.moves, saved.history, saved.scramble));
    resumed->scrambleStep();
    resumed->start();
    EXPECT_EQ(resumed->moveCount(), 5);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(resumed->undo());
    EXPECT_FALSE(resumed->canUndo());
    EXPECT_EQ(resumed->layout(), start);
}

TEST_F(LevelRules, ADamagedHistoryIsDroppedAndThePositionStillLoads) {
    auto level = scrambledLevel(levelTable[1], 10); // Easy Square Tiles, 6 x 6
    const std::vector<int> position = level->layout();
    const struct {
        const char* what;
        std::string history;
        int moves;
    } cases[] = {
        {"not numbers", "x;y", 5},
        {"two numbers", "1,2", 5},
        {"an axis no board has", "1,2,7", 5},
        {"an axis the square has not", "1,2,1", 5},
        {"a cell off the board", "9,0,0", 5},
        {"a negative cell", "-1,0,0", 5},
        {"an empty move", "1,2,0;;3,3,2", 5},
        {"more moves than were counted", "1,2,0;3,3,2", 1},
        {"trailing garbage", "1,2,0x", 5},
        {"a huge number", "99999999999,0,0", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto resumed = Level::create(levelTable[1]);
        ASSERT_TRUE(resumed->resume(position, 30, c.moves, c.history));
        resumed->scrambleStep();
        resumed->start();
        EXPECT_EQ(resumed->layout(), position);
        EXPECT_FALSE(resumed->canUndo());
        EXPECT_EQ(resumed->moveCount(), c.moves);
        EXPECT_EQ(resumed->seconds(), 30);
    }
}

// Real moves that did not lead here (another program rewrote the position, or
// the history was changed) must not be undone: the history and the scramble go,
// the moves counted stay, and help saved with them is no longer the player's.
TEST_F(LevelRules, AHistoryThatDoesNotLeadToThePositionIsDroppedWithTheScramble) {
    auto level = scrambledLevel(levelTable[4], 25); // Easy Square Image
    std::mt19937 random(11);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(level->play(someMove(*level, random)));
    const std::vector<int> position = level->layout();
    const std::string history = level->history().toText();
    const std::string scramble = level->scrambleText();
    std::string otherHistory = history;
    otherHistory.back() = otherHistory.back() == '0' ? '2' : '0'; // the last move on another axis
    const struct {
        const char* what;
        std::string history;
        std::string scramble;
        bool kept;
    } cases[] = {
        {"the path that led here", history, scramble, true},
        {"another last move", otherHistory, scramble, false},
        {"no scramble", history, "", false},
        {"another scramble", history, scramble.substr(scramble.find(';') + 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto resumed = Level::create(levelTable[4]);
        ASSERT_TRUE(resumed->resume(position, 30, 9, c.history, c.scramble));
        resumed->scrambleStep();
        resumed->start();
        EXPECT_EQ(resumed->layout(), position);
        EXPECT_EQ(resumed->canUndo(), c.kept);
        EXPECT_EQ(resumed->canHint(), c.kept);
        EXPECT_EQ(resumed->history().depth(), c.kept ? 4 : 0);
        EXPECT_EQ(resumed->scramble().empty(), !c.kept);
        EXPECT_EQ(resumed->moveCount(), 9);
    }

    // Through a run: help saved beside a position it does not belong to is dropped.
    for (const bool rewritten : {false, true}) {
        SCOPED_TRACE(rewritten ? "rewritten" : "as saved");
        SavedPosition saved;
        saved.level = 4;
        saved.layout = position;
        saved.history = rewritten ? otherHistory : history;
        saved.scramble = scramble;
        saved.assisted = true;
        saved.moves = 4;
        LevelRun run;
        run.begin({std::nullopt, saved});
        const auto resumed = run.startUpcoming(kScrambleCounts);
        ASSERT_TRUE(resumed);
        EXPECT_EQ(resumed->isAssisted(), !rewritten);
    }
}

// A damaged save may hold a solved board. It is scrambled again from there,
// and the way home must take that scramble back, not the path saved with it.
TEST_F(LevelRules, ASolvedSavedBoardIsScrambledAfreshWithAWayHome) {
    std::vector<int> home(size_t(36)); // Easy Square Tiles, 6 x 6
    for (int i = 0; i < 36; ++i)
        home[size_t(i)] = i;
    const auto scrambled = scrambledLevel(levelTable[1], 10);
    const struct {
        const char* what;
        std::string history;
        std::string scramble;
    } cases[] = {
        // Rows 0 and 1 reversed twice each: home again, with nothing to cancel.
        {"a path that leads home", "0,0,2;0,1,2", "0,0,2;0,1,2"},
        {"a path that does not", "0,0,2", scrambled->scrambleText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto resumed = Level::create(levelTable[1]);
        ASSERT_TRUE(resumed->resume(home, 0, 2, c.history, c.scramble));
        for (int i = 0; i < 100 && resumed->phase() == Level::Phase::SettingUp; ++i)
            resumed->scrambleStep();
        resumed->start();
        ASSERT_FALSE(resumed->board().checkSolved(nullptr));
        EXPECT_FALSE(resumed->canUndo());
        EXPECT_EQ(resumed->moveCount(), 2);
        EXPECT_TRUE(resumed->canHint());
        for (const Move& move : resumed->wayHome())
            if (!resumed->isSolved())
                resumed->play(move);
        EXPECT_TRUE(resumed->isSolved());
    }
}

// A custom level scrambles by its tile size's count, kept within the options'
// range whatever the settings held.
TEST_F(LevelRules, ARunScramblesByItsTileSizesCount) {
    const ScrambleCounts counts = {0, 7, 500, 60};
    const int expected[] = {LevelRun::kMinScrambleCount, 7, LevelRun::kMaxScrambleCount, 60};
    for (int size = 0; size < 4; ++size) {
        SCOPED_TRACE(size);
        LevelRun run;
        run.begin({LevelSpec{1, size, 0}, std::nullopt});
        const auto level = run.startUpcoming(counts);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->entry().tileSize, size);
        EXPECT_EQ(level->scrambleLeft(), expected[size]);
        EXPECT_EQ(run.upcoming(), nullptr); // one custom level, nothing after it
    }
}

TEST_F(LevelRules, ARunSavesOnlyRealPositions) {
    LevelRun run;
    run.begin({});
    auto level = run.startUpcoming(kScrambleCounts); // Easy Tri Tiles, being set up
    SavedPosition saved = run.savedPosition(*level);
    EXPECT_EQ(saved.level, 0);
    EXPECT_EQ(saved.layout, LevelRun::freshLayout());

    while (level->phase() == Level::Phase::SettingUp)
        level->scrambleStep();
    level->start();
    saved = run.savedPosition(*level);
    EXPECT_EQ(saved.layout, level->layout());

    for (auto it = level->scramble().rbegin(); !level->isSolved(); ++it)
        level->play(*it);
    saved = run.savedPosition(*level);
    EXPECT_EQ(saved.level, 1); // the next level, afresh
    EXPECT_EQ(saved.layout, LevelRun::freshLayout());
    EXPECT_EQ(saved.moves, 0);
}

} // namespace
