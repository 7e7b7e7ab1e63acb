// A run's values through the settings file: what a save writes comes back
// whole through LOAD GAME, and the menus' choice reaches the run.
#include "session/RunSettings.h"
#include "store/GameSetup.h"
#include "store/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Saves a run's position through one Settings object, reads it back through another and compares
// the two field by field, then checks which kind of start the menu's choice leads to. The route is
// the same for both tests: GameSetup records the choice, and RunSettings::startOf turns it and the
// settings into a start that is custom, saved or neither.
void expectSame(const SavedPosition& read, const SavedPosition& written) {
    EXPECT_EQ(read.layout, written.layout);
    EXPECT_EQ(read.level, written.level);
    EXPECT_EQ(read.played, written.played);
    EXPECT_EQ(read.moves, written.moves);
    EXPECT_EQ(read.history, written.history);
    EXPECT_EQ(read.scramble, written.scramble);
    EXPECT_EQ(read.assisted, written.assisted);
}

TEST(RunSettings, ASavedPositionComesBackThroughLoadGame) {
    QTemporaryDir dir;
    // The first position fills all fields with distinct values; the second is fresh and mostly
    // empty. Both go to the same file, so the second also shows that empty text and a false flag
    // replace the earlier values.
    const SavedPosition positions[] = {
        {{4, 0, 3, 1, 2, 5}, 7, 3725, 17, "1,2,0;3,3,2", "0,0,2;0,1,2", true},
        {LevelRun::freshLayout(), 12, 0, 0, "", "", false},
    };
    for (const SavedPosition& written : positions) {
        SCOPED_TRACE(written.level);
        Settings settings(nullptr, dir.filePath("zelvo.conf"));
        settings.load();
        ASSERT_TRUE(RunSettings::save(written, settings));

        // A second object reads the file, so the comparison covers what was written and not what
        // the first one holds in memory.
        Settings stored(nullptr, settings.filePath());
        stored.load();
        GameSetup setup;
        setup.startGame(stored, true);
        const RunStart start = RunSettings::startOf(setup, stored);
        EXPECT_FALSE(start.custom);
        ASSERT_TRUE(start.saved);
        expectSame(*start.saved, written);
    }
}

TEST(RunSettings, TheMenusChoiceStartsTheRun) {
    Settings settings(nullptr, "/nonexistent/zelvo-test.conf");
    settings.setScrambleCount(2, 12);
    // Only the count at index 2 was set; the other three are the defaults.
    EXPECT_EQ(RunSettings::scrambleCounts(settings), (ScrambleCounts{30, 40, 12, 80}));

    GameSetup setup;
    setup.setMode(0);
    setup.setCustomChoice({3, 7, 2}); // Extra Large, the seventh picture, hexagons
    RunStart start = RunSettings::startOf(setup, settings);
    ASSERT_TRUE(start.custom);
    EXPECT_EQ(start.custom->shape, 2);
    EXPECT_EQ(start.custom->tileSize, 3);
    EXPECT_EQ(start.custom->background, 7);
    EXPECT_FALSE(start.saved);

    // The same setup still holds the custom choice, which this start must override.
    setup.startGame(settings, false); // PLAY GAME: the table from its first level
    start = RunSettings::startOf(setup, settings);
    EXPECT_FALSE(start.custom);
    EXPECT_FALSE(start.saved);
}

} // namespace
