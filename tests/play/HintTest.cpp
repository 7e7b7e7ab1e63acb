// Hints that always lead home.
#include "core/GameRandom.h"
#include "play/HintSearch.h"
#include "play/Level.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Runs the scramble to its end and only then starts, because moves are refused before the start.
// The moves come from the shared generator, so a test that needs the same board each run restarts
// that first.
std::unique_ptr<Level> playing(const LevelEntry& entry, int scramble) {
    auto level = Level::create(entry);
    level->beginScramble(scramble);
    while (level->phase() == Level::Phase::SettingUp)
        level->scrambleStep();
    level->start();
    return level;
}

// Draws a cell and direction until they name a real line, so the board must have at least one. The
// braces fix the order of the draws as column, row, direction, which keeps the sequence the same
// for a given seed.
Move randomMove(const Level& level, std::mt19937& random) {
    const Puzzle& board = level.board();
    while (true) {
        const Move move{
            {int(random() % unsigned(board.columns())), int(random() % unsigned(board.rows()))},
            int(random() % 4)};
        if (level.lineOf(move, {}) > 0)
            return move;
    }
}

TEST(Hints, FollowingHintsSolvesEveryBoardWithinTheRecordedMoves) {
    GameRandom::shared().restart();
    std::mt19937 random(17);
    for (int shape = 0; shape < 3; ++shape) {
        for (int size = 0; size < 4; ++size) {
            for (int background : {0, 5}) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << " size " << size
                                                << " background " << background);
                auto level = playing({"--", "Custom Level", shape, size, background, 0}, 12);
                // Extra moves after the scramble make the way home cover the player's own moves as
                // well.
                for (int i = 0; i < 8 && !level->isSolved(); ++i)
                    level->play(randomMove(*level, random));
                if (level->isSolved())
                    continue;
                // The way home may be shorter than the record, since a line reversed twice in a
                // row drops out, but it must not be longer.
                const int recorded = int(level->scramble().size()) + level->history().depth();
                const int bound = int(level->wayHome().size());
                EXPECT_LE(bound, recorded);
                int hints = 0;
                // The bound stops the loop if hints go round in circles; one hint too many is then
                // caught by the count below.
                while (!level->isSolved() && hints <= bound) {
                    const auto hint = level->hint();
                    ASSERT_TRUE(hint);
                    ASSERT_TRUE(level->play(*hint));
                    ++hints;
                }
                EXPECT_TRUE(level->isSolved());
                EXPECT_LE(hints, bound);
                EXPECT_TRUE(level->isAssisted());
            }
        }
    }
}

// Rows 0 and 1 of a square board share no cell: reversing each twice, taking
// turns, changes nothing, though no two neighbouring moves cancel.
TEST(Hints, TheSearchFindsTheShortWayPastALongRecord) {
    const LevelEntry picture{"--", "Custom Level", 1, 3, 4, 0}; // 6 x 6 squares
    auto level = Level::create(picture);
    const Move column0{{0, 0}, Directions::Up};
    const Move column3{{3, 0}, Directions::Up};
    const Move row0{{0, 0}, Directions::Right};
    const Move row1{{0, 1}, Directions::Right};
    // The four row moves undo one another, leaving only the two column reversals.
    const std::vector<Move> scramble = {column0, row0, row1, row0, row1, column3};
    std::string text;
    for (const Move& m : scramble)
        text += (text.empty() ? "" : ";") + m.toText();
    // The position that scramble makes: two column reversals from home.
    std::vector<int> layout = level->layout();
    // Swaps a column end for end in the row-major layout. For column 3 the index pairs are 3 and
    // 33, 9 and 27, 15 and 21.
    const auto reverseColumn = [&layout](int column) {
        for (int r = 0; r < 3; ++r)
            std::swap(layout[size_t(r * 6 + column)], layout[size_t((5 - r) * 6 + column)]);
    };
    reverseColumn(0);
    reverseColumn(3);
    ASSERT_TRUE(level->resume(layout, 0, 0, "", text));
    level->scrambleStep();
    level->start();
    // The recorded way keeps all six moves because no two equal ones are neighbours. The search
    // has to find the two that matter, and two hints must then solve the board.
    EXPECT_EQ(level->wayHome().size(), 6u);
    EXPECT_EQ(HintSearch::find(level->board(), level->wayHome()).length, 2);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(level->play(*level->hint()));
    EXPECT_TRUE(level->isSolved());
}

TEST(Hints, NoHintWithoutAScrambleThatLeadsHome) {
    auto level = playing({"--", "Custom Level", 1, 3, 4, 0}, 5);
    const std::vector<int> position = level->layout();
    // No text, a single move that cannot account for this position, and text that is no move at
    // all. Resuming still succeeds with each; only the hints are withheld.
    for (const char* scramble : {"", "0,0,0", "x"}) {
        auto resumed = Level::create(level->entry());
        ASSERT_TRUE(resumed->resume(position, 0, 0, "", scramble));
        resumed->scrambleStep();
        resumed->start();
        EXPECT_FALSE(resumed->canHint()) << scramble;
        EXPECT_FALSE(resumed->hint());
    }
    // The same position with its true scramble does offer hints, so the refusals above come from
    // the text and not from the position.
    auto resumed = Level::create(level->entry());
    ASSERT_TRUE(resumed->resume(position, 0, 0, "", level->scrambleText()));
    resumed->scrambleStep();
    resumed->start();
    EXPECT_TRUE(resumed->canHint());
}

} // namespace
