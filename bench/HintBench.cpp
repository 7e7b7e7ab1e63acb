// How long one hint takes on the biggest boards: a full scramble of 100 moves
// and then 50 moves of a player, the hint asked at every step of the way home.
#include "core/GameRandom.h"
#include "play/HintSearch.h"
#include "play/Level.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace {

std::unique_ptr<Level> scrambledAndPlayed(int shape, int background) {
    auto level = Level::create({"--", "Custom Level", shape, 0, background, 0});
    level->beginScramble(100);
    while (level->phase() == Level::Phase::SettingUp)
        level->scrambleStep();
    level->start();
    std::mt19937 random(3);
    for (int played = 0; played < 50 && !level->isSolved();) {
        const Move move{{int(random() % unsigned(level->board().columns())),
                         int(random() % unsigned(level->board().rows()))},
                        int(random() % 4)};
        played += level->play(move) ? 1 : 0;
    }
    return level;
}

// Args: shape (0 triangle, 1 square, 2 hexagon), background (0 pattern, 1 picture).
void BM_HintOnSmallBoard(benchmark::State& state) {
    GameRandom::shared().restart();
    auto level = scrambledAndPlayed(int(state.range(0)), int(state.range(1)));
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const HintSearch::Result hint = HintSearch::find(level->board(), level->wayHome());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        worst = std::max(worst, ms);
        benchmark::DoNotOptimize(hint);
        // Follow it, so that every position on the way home is timed; start again at home.
        state.PauseTiming();
        if (!hint.move || !level->play(*hint.move))
            level = scrambledAndPlayed(int(state.range(0)), int(state.range(1)));
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_HintOnSmallBoard)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"shape", "picture"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

} // namespace
