// A run's values through the settings file: what a save writes comes back
// whole through LOAD GAME, and the menus' choice reaches the run.
#include "session/RunSettings.h"
#include "store/Settings.h"
#include "support/TestDoubles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    const SavedPosition positions[] = {
        {{4, 0, 3, 1, 2, 5}, 7, 3725, 17, "1,2,0;3,3,2", "0,0,2;0,1,2", true},
        {LevelRun::freshLayout(), 12, 0, 0, "", "", false},
    };
    for (const SavedPosition& written : positions) {
        SCOPED_TRACE(written.level);
        Settings settings(nullptr, dir.filePath("zelvo.conf"));
        settings.load();
        ASSERT_TRUE(RunSettings::save(written, settings));

        Settings stored(nullptr, settings.filePath());
        stored.load();
        const RunStart start = RunSettings::startOf(GameStart::savedGame(), stored);
        EXPECT_FALSE(start.custom);
        ASSERT_TRUE(start.saved);
        expectSame(*start.saved, written);
    }
}

// The saved text is read as the game has always read it: empty values are
// skipped and a value that is no number counts as 0.
TEST(RunSettings, LoadGameReadsTheSavedLayoutAsItStandsWhenTheGameBegins) {
    TempSettingsFile file;
    Settings settings(nullptr, file.path());
    settings.setLevel(11);
    settings.setPlayed(321);
    settings.setMoves(17);
    const std::pair<const char*, std::vector<int>> layouts[] = {
        {"3;-1;;0;x;2", {3, -1, 0, 0, 2}},
        {";;;", {}},
        {"4", {4}},
    };
    for (const auto& [text, layout] : layouts) {
        SCOPED_TRACE(text);
        settings.setSavedGame(text);
        const RunStart start = RunSettings::startOf(GameStart::savedGame(), settings);
        ASSERT_TRUE(start.saved);
        EXPECT_EQ(start.saved->layout, layout);
        EXPECT_EQ(start.saved->level, 11);
        EXPECT_EQ(start.saved->played, 321);
        EXPECT_EQ(start.saved->moves, 17);
    }
}

TEST(RunSettings, WithoutASavedGameLoadGameStartsTheTableAfresh) {
    TempSettingsFile file;
    for (const char* saved : {static_cast<const char*>(nullptr), ""}) {
        Settings settings(nullptr, file.path());
        settings.setLevel(11);
        if (saved)
            settings.setSavedGame(saved);
        const RunStart start = RunSettings::startOf(GameStart::savedGame(), settings);
        EXPECT_FALSE(start.custom);
        EXPECT_FALSE(start.saved);
    }
}

TEST(RunSettings, TheMenusChoiceStartsTheRun) {
    Settings settings(nullptr, "/nonexistent/zelvo-test.conf");
    settings.setScrambleCount(2, 12);
    EXPECT_EQ(RunSettings::scrambleCounts(settings), (ScrambleCounts{30, 40, 12, 80}));
    settings.setSavedGame("1;2");

    const LevelSpec hexagons{2, 3, 7}; // Extra Large, the seventh picture
    RunStart start = RunSettings::startOf(GameStart::of(hexagons), settings);
    ASSERT_TRUE(start.custom);
    EXPECT_EQ(*start.custom, hexagons);
    EXPECT_FALSE(start.saved);

    // PLAY GAME, and a kept game that is not gone on with: the table from its first level.
    for (const GameStart& table : {GameStart::table(), GameStart::keptGame({})}) {
        start = RunSettings::startOf(table, settings);
        EXPECT_FALSE(start.custom);
        EXPECT_FALSE(start.saved);
    }
}

} // namespace
