// Hints that always lead home, and the records a solve without help sets.
#include "core/GameRandom.h"
#include "play/HintSearch.h"
#include "play/Level.h"
#include "play/Records.h"
#include "store/Settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

std::unique_ptr<Level> playing(const LevelEntry& entry, int scramble) {
    auto level = Level::create(entry);
    level->beginScramble(scramble);
    while (level->phase() == Level::Phase::SettingUp)
        level->scrambleStep();
    level->start();
    return level;
}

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
                for (int i = 0; i < 8 && !level->isSolved(); ++i)
                    level->play(randomMove(*level, random));
                if (level->isSolved())
                    continue;
                const int recorded = int(level->scramble().size()) + level->history().depth();
                const int bound = int(level->wayHome().size());
                EXPECT_LE(bound, recorded);
                int hints = 0;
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
    const std::vector<Move> scramble = {column0, row0, row1, row0, row1, column3};
    std::string text;
    for (const Move& m : scramble)
        text += (text.empty() ? "" : ";") + m.toText();
    // The position that scramble makes: two column reversals from home.
    std::vector<int> layout = level->layout();
    const auto reverseColumn = [&layout](int column) {
        for (int r = 0; r < 3; ++r)
            std::swap(layout[size_t(r * 6 + column)], layout[size_t((5 - r) * 6 + column)]);
    };
    reverseColumn(0);
    reverseColumn(3);
    ASSERT_TRUE(level->resume(layout, 0, 0, "", text));
    level->scrambleStep();
    level->start();
    EXPECT_EQ(level->wayHome().size(), 6u);
    EXPECT_EQ(HintSearch::find(level->board(), level->wayHome()).length, 2);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(level->play(*level->hint()));
    EXPECT_TRUE(level->isSolved());
}

TEST(Hints, NoHintWithoutAScrambleThatLeadsHome) {
    auto level = playing({"--", "Custom Level", 1, 3, 4, 0}, 5);
    const std::vector<int> position = level->layout();
    for (const char* scramble : {"", "0,0,0", "x"}) {
        auto resumed = Level::create(level->entry());
        ASSERT_TRUE(resumed->resume(position, 0, 0, "", scramble));
        resumed->scrambleStep();
        resumed->start();
        EXPECT_FALSE(resumed->canHint()) << scramble;
        EXPECT_FALSE(resumed->hint());
    }
    auto resumed = Level::create(level->entry());
    ASSERT_TRUE(resumed->resume(position, 0, 0, "", level->scrambleText()));
    resumed->scrambleStep();
    resumed->start();
    EXPECT_TRUE(resumed->canHint());
}

class RecordsTest : public testing::Test {
  protected:
    QTemporaryDir dir_;
    Settings settings_{nullptr, dir_.filePath("zelvo.conf")};
};

TEST_F(RecordsTest, BestTimeAndFewestMovesAreKeptApartAndStored) {
    settings_.load();
    Records records(settings_);
    const std::string key = Records::levelKey(6);
    EXPECT_EQ(key, "Level07");
    auto outcome = records.submit(key, 300, 40, 20261201);
    EXPECT_TRUE(outcome.newBestTime && outcome.fewestMoves);
    outcome = records.submit(key, 200, 55, 20261202); // faster, more moves
    EXPECT_TRUE(outcome.newBestTime);
    EXPECT_FALSE(outcome.fewestMoves);
    outcome = records.submit(key, 250, 30, 20261203);
    EXPECT_FALSE(outcome.newBestTime);
    EXPECT_TRUE(outcome.fewestMoves);
    outcome = records.submit(key, 200, 30, 20261204); // ties set nothing
    EXPECT_FALSE(outcome.newBestTime || outcome.fewestMoves);

    Settings stored(nullptr, settings_.filePath());
    stored.load();
    Records reread(stored);
    EXPECT_EQ(reread.bestTime(key)->value, 200);
    EXPECT_EQ(reread.bestTime(key)->date, 20261202);
    EXPECT_EQ(reread.fewestMoves(key)->value, 30);
    EXPECT_EQ(reread.fewestMoves(key)->date, 20261203);
    EXPECT_FALSE(reread.bestTime(Records::levelKey(7)));
    EXPECT_EQ(Records::customKey({"--", "Custom Level", 2, 1, 8, 0}), "Custom-s2-b8-z1");
}

TEST_F(RecordsTest, DamagedValuesAreNoRecords) {
    {
        QSettings file(settings_.filePath(), QSettings::IniFormat);
        file.setValue("Records/Level01/BestTime", -5);
        file.setValue("Records/Level02/BestTime", "fast");
        file.setValue("Records/Level03/BestTime", "99999999999");
        file.setValue("Records/Level04/FewestMoves", Records::kMaxMoves + 1);
        file.setValue("Records/Level05/BestTime", 77);
        file.setValue("Records/Level05/BestTimeDate", "yesterday");
        file.setValue("Records/Level06/FewestMoves", 12);
        file.setValue("Records/Level06/FewestMovesDate", 20261399);
        file.setValue("Records/Level07/FewestMoves", 0); // no solve takes no move
        file.setValue("Records/Level08/BestTime", 0);    // a solve within a second
        // Days a month does not have; the leap day only in a leap year.
        const int dates[] = {20240231, 20230229, 20240229, 20250431, 20250430, 21000229};
        for (size_t i = 0; i < std::size(dates); ++i) {
            const std::string key = "Records/Custom-s0-b" + std::to_string(i) + "-z0/BestTime";
            file.setValue(key, 100);
            file.setValue(key + "Date", dates[i]);
        }
        file.setValue("SavedGame", "1;2;3");
    }
    settings_.load();
    Records records(settings_);
    for (int level : {0, 1, 2})
        EXPECT_FALSE(records.bestTime(Records::levelKey(level))) << level;
    EXPECT_FALSE(records.fewestMoves(Records::levelKey(3)));
    EXPECT_EQ(records.bestTime(Records::levelKey(4))->value, 77);
    EXPECT_EQ(records.bestTime(Records::levelKey(4))->date, 0);
    EXPECT_EQ(records.fewestMoves(Records::levelKey(5))->date, 0);
    EXPECT_FALSE(records.fewestMoves(Records::levelKey(6)));
    EXPECT_EQ(records.bestTime(Records::levelKey(7))->value, 0);
    const int shown[] = {0, 0, 20240229, 0, 20250430, 0};
    for (size_t i = 0; i < std::size(shown); ++i) {
        const LevelEntry custom{"--", "Custom Level", 0, 0, int(i), 0};
        EXPECT_EQ(records.bestTime(Records::customKey(custom))->date, shown[i]) << i;
    }
    // A solve of no moves is no record either.
    EXPECT_FALSE(records.submit(Records::levelKey(9), 50, 0, 20261215).fewestMoves);
    // A damaged record is replaced by the next solve, and nothing else is touched.
    EXPECT_TRUE(records.submit(Records::levelKey(0), 500, 9, 20261215).newBestTime);
    Settings stored(nullptr, settings_.filePath());
    stored.load();
    EXPECT_EQ(Records(stored).bestTime(Records::levelKey(0))->value, 500);
    EXPECT_EQ(*stored.savedGame(), "1;2;3");
}

// Two copies of the game: each saves what it holds, and neither may lose a
// better record the other saved in the meantime.
TEST_F(RecordsTest, SavingKeepsABetterRecordAnotherCopySaved) {
    settings_.load();
    Settings other(nullptr, settings_.filePath());
    other.load();
    const std::string level = Records::levelKey(2);
    const std::string custom = Records::customKey({"--", "Custom Level", 1, 2, 4, 0});
    Records(other).submit(level, 100, 20, 20261201); // the other copy: best time
    Records(other).submit(custom, 60, 6, 20261202);
    Records mine(settings_); // never saw those
    EXPECT_TRUE(mine.submit(level, 150, 12, 20261203).fewestMoves);
    EXPECT_TRUE(mine.submit(Records::levelKey(3), 90, 9, 20261204).newBestTime);

    Settings stored(nullptr, settings_.filePath());
    stored.load();
    const Records reread(stored);
    EXPECT_EQ(reread.bestTime(level)->value, 100);
    EXPECT_EQ(reread.bestTime(level)->date, 20261201);
    EXPECT_EQ(reread.fewestMoves(level)->value, 12);
    EXPECT_EQ(reread.fewestMoves(level)->date, 20261203);
    EXPECT_EQ(reread.fewestMoves(custom)->value, 6);
    EXPECT_EQ(reread.bestTime(Records::levelKey(3))->value, 90);
    // What this copy holds now is the merge too.
    EXPECT_EQ(mine.bestTime(level)->value, 100);
    EXPECT_EQ(mine.bestTime(custom)->date, 20261202);
}

} // namespace
