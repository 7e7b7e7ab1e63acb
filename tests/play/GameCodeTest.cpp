// Game codes and the puzzle of the day: a code names one board, read back as
// written, refused when mistyped, and kept valid from one release to the next.
#include "play/GameCode.h"
#include "core/GameRandom.h"
#include "play/DayPuzzle.h"
#include "play/Level.h"
#include "play/LevelRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

// The board a code makes once its scramble has run.
std::vector<int> boardOf(const GameCode& code) {
    auto level = Level::create(code.entry());
    EXPECT_TRUE(level);
    if (!level)
        return {};
    level->beginScramble(code.scrambleCount, code.seed);
    for (int i = 0; i < 5000 && level->phase() == Level::Phase::SettingUp; ++i)
        level->scrambleStep();
    EXPECT_EQ(level->phase(), Level::Phase::WaitingForStart);
    return level->layout();
}

std::string nameOf(const GameCode& c) {
    return "shape " + std::to_string(c.shape) + " size " + std::to_string(c.tileSize) +
           " background " + std::to_string(c.background);
}

} // namespace

// Every shape and size, as a pattern and as a picture: the code read back is
// the code written, and a level scrambled as any game is (from the shared
// generator) is made again, tile for tile, by its code.
TEST(GameCode, EveryBoardRoundTripsAndRemakesItsScramble) {
    GameRandom::shared().restart();
    for (int shape = 0; shape < 3; ++shape) {
        for (int size = 0; size < 4; ++size) {
            for (int background : {0, 7}) {
                const LevelEntry entry{"--", "Custom Level", shape, size, background, 0};
                auto played = Level::create(entry);
                ASSERT_TRUE(played);
                played->beginScramble(10 + shape * 4 + size);
                while (played->phase() == Level::Phase::SettingUp)
                    played->scrambleStep();
                const auto code = GameCode::ofLevel(*played);
                ASSERT_TRUE(code);
                SCOPED_TRACE(nameOf(*code) + " " + code->text());
                EXPECT_EQ(code->shape, shape);
                EXPECT_EQ(code->tileSize, size);
                EXPECT_EQ(code->background, background);
                const GameCode::Reading reading = GameCode::read(code->text());
                ASSERT_TRUE(reading.code) << int(reading.refusal);
                EXPECT_EQ(*reading.code, *code);
                EXPECT_EQ(boardOf(*reading.code), played->layout());
            }
        }
    }
}

TEST(GameCode, ExtremeFieldsRoundTrip) {
    const GameCode cases[] = {
        {0, 0, 0, 1, 1},
        {2, 3, 8, 100, 0x7ffffffe},
        {1, 2, 4, 55, 0x40000000},
    };
    for (const GameCode& code : cases) {
        const auto reading = GameCode::read(code.text());
        ASSERT_TRUE(reading.code) << code.text() << ": " << int(reading.refusal);
        EXPECT_EQ(*reading.code, code);
    }
}

// Written by the first release. If this fails, a change has broken the codes
// players have kept: old codes must go on making the same boards.
TEST(GameCode, AFirstReleaseCodeStillMakesItsBoard) {
    const std::string kept = "1EMS-1TVS-MAZ4";
    const GameCode expected{1, 3, 5, 25, 123456789};
    EXPECT_EQ(expected.text(), kept);
    const auto reading = GameCode::read(kept);
    ASSERT_TRUE(reading.code) << int(reading.refusal);
    EXPECT_EQ(*reading.code, expected);
    // Extra Large squares: six by six tiles, row 0 first.
    const std::vector<int> board = {
        // clang-format off
        5,  1,  2,  33, 4,  35,
        24, 7,  27, 9,  25, 6,
        12, 22, 15, 21, 16, 18,
        17, 19, 20, 14, 13, 23,
        29, 10, 8,  26, 28, 11,
        30, 31, 32, 3,  34, 0,
        // clang-format on
    };
    EXPECT_EQ(boardOf(*reading.code), board);
}

TEST(GameCode, TypedFormsAreForgiven) {
    const GameCode code{2, 1, 0, 60, 987654321};
    std::string text = code.text();
    std::string lower = text;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    std::string spaced;
    for (char c : text)
        if (c != '-')
            spaced += std::string(1, c) + " ";
    // O for 0 and I or L for 1, as a reader may hear them.
    std::string misheard = text;
    for (char& c : misheard)
        c = c == '0' ? 'O' : c == '1' ? 'l' : c;
    // The dashes and spaces a word processor, a web page or another keyboard gives.
    std::string copied = text;
    copied.replace(9, 1, "\u2014");
    copied.replace(4, 1, "\u2013");
    const std::string pasted = "\u00a0" + text.substr(0, 4) + "\u2212" + text.substr(5, 4) +
                               "\u2011\u200b" + text.substr(10) + "\u202f";
    for (const std::string& typed : {lower, spaced, "  " + text + "\t", misheard, copied, pasted}) {
        const auto reading = GameCode::read(typed);
        ASSERT_TRUE(reading.code) << typed << ": " << int(reading.refusal);
        EXPECT_EQ(*reading.code, code) << typed;
    }
}

// A check that passes by chance still cannot name a board that is not there.
TEST(GameCode, FieldsOutOfRangeAreNoCode) {
    const GameCode cases[] = {{3, 0, 0, 1, 1},         {0, 0, 9, 1, 1},   {0, 0, 15, 1, 1},
                              {0, 0, 0, 0, 1},         {0, 0, 0, 101, 1}, {0, 0, 0, 1, 0},
                              {0, 0, 0, 1, 0x7fffffff}};
    for (const GameCode& code : cases) {
        EXPECT_FALSE(code.isValid()) << nameOf(code);
        EXPECT_FALSE(GameCode::read(code.text()).code) << nameOf(code) << " " << code.text();
    }
}

// A resumed level was not scrambled here: it has no code to give.
TEST(GameCode, AResumedLevelHasNone) {
    const LevelEntry entry{"--", "Custom Level", 1, 3, 0, 0};
    auto level = Level::create(entry);
    ASSERT_TRUE(level);
    ASSERT_TRUE(level->resume(level->layout(), 0, 0, ""));
    EXPECT_FALSE(GameCode::ofLevel(*level));
}

// A run started from a code scrambles by the code, whatever the options' counts.
TEST(GameCode, ACodedRunIgnoresTheOptionsCounts) {
    const GameCode code{0, 2, 6, 17, 424242};
    LevelRun run;
    run.begin({code.plan(), std::nullopt});
    auto level = run.startUpcoming({1, 1, 100, 1});
    ASSERT_TRUE(level);
    while (level->phase() == Level::Phase::SettingUp)
        level->scrambleStep();
    EXPECT_EQ(GameCode::ofLevel(*level), code);
    EXPECT_EQ(level->layout(), boardOf(code));
}

TEST(DayPuzzle, OneBoardADayTheSameEverywhere) {
    // The first release's day: a change here changes every player's board.
    EXPECT_EQ(DayPuzzle::forDate(20261215).text(), "1EPG-6CZ8-4P1T");
    std::set<std::string> codes;
    for (int day = 1; day <= 28; ++day) {
        const GameCode code = DayPuzzle::forDate(20270200 + day);
        EXPECT_TRUE(code.isValid());
        EXPECT_GE(code.tileSize, 1); // no Small tiles for a daily game
        EXPECT_EQ(code, DayPuzzle::forDate(20270200 + day));
        codes.insert(code.text());
    }
    EXPECT_EQ(codes.size(), 28u);
}

TEST(DayPuzzle, HistoryKeysNameRealDays) {
    EXPECT_EQ(DayPuzzle::historyKey(20261215), "Day-20261215");
    const std::pair<std::string, int> cases[] = {
        {"Day-20261215", 20261215}, {"Day-20240229", 20240229}, {"Day-20230229", 0},
        {"Day-2026121", 0},         {"Day-2026121x", 0},        {"Level07", 0},
        {"day-20261215", 0},        {"Day-202612150", 0},
    };
    for (const auto& [key, date] : cases)
        EXPECT_EQ(DayPuzzle::dateOfKey(key), date) << key;
}

TEST(DayPuzzle, DaysInARow) {
    struct Case {
        std::set<int> solved;
        int today;
        int expected;
    };
    const Case cases[] = {
        {{}, 20261215, 0},
        {{20261215}, 20261215, 1},
        {{20261214}, 20261215, 1}, // today still open: yesterday's run holds
        {{20261213}, 20261215, 0},
        {{20261213, 20261214, 20261215}, 20261215, 3},
        {{20261211, 20261213, 20261214}, 20261215, 2},
        {{20261230, 20261231, 20270101}, 20270101, 3}, // over the year's end
        {{20240228, 20240229, 20240301}, 20240301, 3}, // a leap day
        {{20261215, 20261216}, 20261215, 1},           // a day ahead counts not
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayPuzzle::daysInRow(c.solved, c.today), c.expected) << c.today;
}

// The day turns at the player's own midnight. Places 26 hours apart are never
// on the same date, whatever the hour: fourteen hours ahead of UTC and twelve
// behind, each gets its own clock's date.
TEST(DayPuzzle, TodayIsThePlayersLocalDate) {
    const char* const before = std::getenv("TZ");
    const std::string kept = before ? before : "";
    const auto inZone = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        const int clock = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
        return std::pair{DayPuzzle::today(), clock};
    };
    const auto east = inZone("<+14>-14");
    const auto west = inZone("<-12>12");
    if (before)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(east.first, east.second);
    EXPECT_EQ(west.first, west.second);
    EXPECT_NE(east.first, west.first);
}
