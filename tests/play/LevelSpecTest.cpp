// One check of a level, whoever describes it: every way a description can
// name no level of ours is refused with its own reason.
#include "play/LevelSpec.h"

#include <gtest/gtest.h>

namespace {

using Problem = LevelSpec::Problem;

// The fixed shape 1, size 2 and background 3 are in range, so only the count and the seed passed
// in can decide what validate() answers.
LevelSpec coded(int count, std::uint32_t seed) {
    LevelSpec plan{1, 2, 3};
    plan.seed = seed;
    plan.scrambleCount = count;
    return plan;
}

// Shape and size are valid here, which leaves the id as the one part that can be refused.
LevelSpec ownPicture(std::string id) {
    return LevelSpec{2, 0, kOwnPictureBackground, std::move(id)};
}

// Starts from a seed and a count that pass by themselves, so a refusal can only come from the day.
LevelSpec ofDay(int day) {
    LevelSpec plan = coded(40, 99);
    plan.day = day;
    return plan;
}

TEST(LevelSpec, EveryLevelOfOursPassesAndEveryOtherSaysWhy) {
    struct Case {
        const char* what;
        LevelSpec plan;
        Problem problem;
    };
    // Each refused plan breaks a single field, so the expected reason does not depend on the order
    // of the checks. Limits are tried from both sides: 1 and 100 moves pass, 0 and 101 do not;
    // seeds 1 and 0x7ffffffe pass, 0 and 0x7fffffff do not. The path is 16 characters long like a
    // good id, so its length alone cannot refuse it. Days are real calendar dates written as year,
    // month, day: 29 February passes in 2024 and fails in 2023.
    const Case cases[] = {
        {"the smallest choice", LevelSpec{0, 0, 0}, Problem::None},
        {"the largest choice", LevelSpec{2, 3, 8}, Problem::None},
        {"the player's picture", ownPicture("0123456789abcdef"), Problem::None},
        {"a code's scramble at its ends", coded(1, 1), Problem::None},
        {"the most moves, the last seed", coded(100, 0x7ffffffe), Problem::None},
        {"no seed: any count is the options'", LevelSpec{0, 0, 0, {}, std::nullopt, -5},
         Problem::None},
        {"a day's puzzle", ofDay(20240229), Problem::None},
        {"a shape below", LevelSpec{-1, 0, 0}, Problem::Shape},
        {"a shape above", LevelSpec{3, 0, 0}, Problem::Shape},
        {"a size below", LevelSpec{0, -1, 0}, Problem::TileSize},
        {"a size above", LevelSpec{0, 4, 0}, Problem::TileSize},
        {"a background below", LevelSpec{0, 0, -1}, Problem::Background},
        {"a background above", LevelSpec{0, 0, 10}, Problem::Background},
        {"the own picture without an id", ownPicture(""), Problem::PictureId},
        {"an id too short", ownPicture("0123456789abcde"), Problem::PictureId},
        {"an id in capitals", ownPicture("0123456789ABCDEF"), Problem::PictureId},
        {"an id that is a path", ownPicture("../../../etc/pwd"), Problem::PictureId},
        {"no scramble moves", coded(0, 5), Problem::ScrambleCount},
        {"too many scramble moves", coded(101, 5), Problem::ScrambleCount},
        {"the seed that never comes", coded(10, 0), Problem::Seed},
        {"the seed of the modulus", coded(10, 0x7fffffff), Problem::Seed},
        {"no such date", ofDay(20230229), Problem::Day},
        {"a date of no month", ofDay(20261315), Problem::Day},
        {"a negative date", ofDay(-20261215), Problem::Day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.plan.validate(), c.problem);
        EXPECT_EQ(c.plan.isValid(), c.problem == Problem::None);
    }
}

TEST(LevelSpec, ATableLevelsBoardIsTheCustomLevelsBoard) {
    for (const LevelEntry& entry : levelTable) {
        // The first entry without a name ends the walk, before the name is used as text.
        if (!entry.name)
            break;
        SCOPED_TRACE(entry.name);
        const LevelSpec plan = LevelSpec::of(entry);
        EXPECT_TRUE(plan.isValid());
        const LevelEntry custom = plan.entry();
        // The entry made from a plan bears the custom level's name, not the table's, so the
        // comparison below rests on the plan's own parts.
        EXPECT_STREQ(custom.name, customTable[0].name);
        EXPECT_EQ(LevelSpec::of(custom), plan);
    }
}

} // namespace
