// The records a solve without help sets, as the settings file keeps them.
#include "session/StoredRecords.h"
#include "store/Settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RecordsTest : public testing::Test {
  protected:
    QTemporaryDir dir_;
    Settings settings_{nullptr, dir_.filePath("zelvo.conf")};
};

TEST_F(RecordsTest, BestTimeAndFewestMovesAreKeptApartAndStored) {
    settings_.load();
    StoredRecords records(settings_);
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
    StoredRecords reread(stored);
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
    StoredRecords records(settings_);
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
    EXPECT_EQ(StoredRecords(stored).bestTime(Records::levelKey(0))->value, 500);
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
    StoredRecords(other).submit(level, 100, 20, 20261201); // the other copy: best time
    StoredRecords(other).submit(custom, 60, 6, 20261202);
    StoredRecords mine(settings_); // never saw those
    EXPECT_TRUE(mine.submit(level, 150, 12, 20261203).fewestMoves);
    EXPECT_TRUE(mine.submit(Records::levelKey(3), 90, 9, 20261204).newBestTime);

    Settings stored(nullptr, settings_.filePath());
    stored.load();
    const StoredRecords reread(stored);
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
