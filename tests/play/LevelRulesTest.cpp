// The rules on their own: what a fresh start scrambles and what the rules
// refuse, pinned on Level alone so that a fault in them cannot hide behind the
// game screen.
#include "core/GameRandom.h"
#include "play/Level.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// "Easy Tri Tiles" (Extra Large) after the default 80 scramble steps of its
// size: the home index in each cell, row 0 first, and the moves recorded
// (a step on a cell outside the big triangle moves nothing).
constexpr const char* kLevelOneLayout =
    "15,13,12,3,14,5,6,-1,11,10,9,8,2,-1,-1,-1,4,1,7,-1,-1,-1,-1,-1,0,-1,-1,-1";
constexpr size_t kLevelOneScrambleMoves = 41;

std::unique_ptr<Level> scrambledFromFreshStart(const LevelEntry& entry, int moves) {
    GameRandom::shared().restart();
    auto level = Level::create(entry);
    level->beginScramble(moves);
    while (level->phase() == Level::Phase::SettingUp)
        level->scrambleStep();
    return level;
}

std::unique_ptr<Level> playing(const LevelEntry& entry) {
    auto level = scrambledFromFreshStart(entry, 30);
    level->start();
    return level;
}

std::string joined(const std::vector<int>& values) {
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

} // namespace

// The first level of a new game, scrambled with the default count of its
// tile size, from the generator's state at program start. A change to the draw
// order of the scramble (or to the lines) shows here, not only in a screenshot.
TEST(FreshStart, LevelOneScramblesToTheSameLayoutEveryTime) {
    const auto level = scrambledFromFreshStart(levelTable[0], 80);
    EXPECT_EQ(level->phase(), Level::Phase::WaitingForStart);
    EXPECT_EQ(joined(level->layout()), kLevelOneLayout);
    EXPECT_EQ(level->scramble().size(), kLevelOneScrambleMoves);
}

TEST(Refusals, WhatTheRulesDoNotAccept) {
    const LevelEntry square{"--", "Custom Level", 1, 3, 3, 0};   // 6 x 6 picture
    const LevelEntry triangle{"--", "Custom Level", 0, 3, 3, 0}; // 7 x 4, corners empty
    struct Case {
        const char* what;
        std::function<bool()> refused;
    };
    const std::vector<Case> cases = {
        {"a press on a cell with no tile chooses no move",
         [&] {
             auto level = playing(triangle);
             return !level->moveBetween({0, 3}, {3, 3}) && !level->moveBetween({3, 3}, {0, 3});
         }},
        {"a press off the board chooses no move",
         [&] {
             auto level = playing(square);
             return !level->moveBetween({-1, 0}, {3, 0}) && !level->moveBetween({0, 9}, {0, 0});
         }},
        {"two cells on no common line choose no move",
         [&] {
             return !playing(square)->moveBetween({0, 0}, {1, 2});
         }},
        {"a solved level cannot be paused",
         [&] {
             auto level = playing(square);
             for (const Move& move : level->wayHome())
                 level->play(move);
             level->setPaused(true);
             return level->isSolved() && !level->isPaused();
         }},
        {"no move is played before the start click",
         [&] {
             auto level = scrambledFromFreshStart(square, 30);
             return !level->moveBetween({0, 0}, {0, 5}) && !level->play(Move::along({0, 0}, 0));
         }},
        {"no move is played while paused",
         [&] {
             auto level = playing(square);
             level->setPaused(true);
             return !level->play(Move::along({0, 0}, 0)) && level->moveCount() == 0;
         }},
        {"a line reversed twice in a row does not lengthen the way home",
         [&] {
             auto level = playing(square);
             const size_t before = level->wayHome().size();
             const Move move = Move::along({2, 0}, Directions::Up);
             level->play(move);
             level->play(move);
             return level->wayHome().size() == before;
         }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.refused()) << c.what;
}
