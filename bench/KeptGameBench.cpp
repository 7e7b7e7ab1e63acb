// What keeping the game in play costs: making the record of the position on
// the game's own thread (the part a frame could feel), and writing it through
// the checked write on the writer's thread, with histories of a few, a
// thousand and ten thousand moves, on the biggest board.
#include "core/GameRandom.h"
#include "session/KeptRun.h"
#include "store/KeptGameStore.h"
#include "store/Settings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Small triangles on a picture, scrambled and then played for moves moves.
struct PlayedRun {
    LevelRun run;
    std::unique_ptr<Level> level;

    explicit PlayedRun(int moves) {
        GameRandom::shared().restart();
        RunStart start;
        start.custom = CustomLevel{0, 0, 4};
        run.begin(start);
        level = run.startUpcoming({100, 100, 100, 100});
        while (level->phase() == Level::Phase::SettingUp)
            level->scrambleStep();
        level->start();
        std::mt19937 random(5);
        for (int played = 0; played < moves && !level->isSolved();) {
            const Move move{{int(random() % unsigned(level->board().columns())),
                             int(random() % unsigned(level->board().rows()))},
                            int(random() % 4)};
            played += level->play(move) ? 1 : 0;
        }
    }
};

void BM_KeepRecordMade(benchmark::State& state) {
    const PlayedRun played(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(KeptRun::recordOf(played.run, played.level.get()));
    state.counters["history_moves"] = played.level->history().depth();
}
BENCHMARK(BM_KeepRecordMade)->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Into a settings file with the player's values and records beside it, as on
// a real disk (the temporary folder), each write synced before it replaces the file.
void BM_KeepWritten(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Zelvo.conf"));
    Settings settings(nullptr, file);
    settings.load();
    for (int level = 1; level <= 24; ++level)
        settings.setRecord("Level" + std::to_string(level) + "/BestTime", 100 + level);
    settings.saveRecords();
    const PlayedRun played(int(state.range(0)));
    const KeptGameRecord record = *KeptRun::recordOf(played.run, played.level.get());
    const KeptGameStore store(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.write(record));
    state.counters["record_bytes"] =
        double(record.history.size() + record.scramble.size() + record.layout.size() * 3);
}
BENCHMARK(BM_KeepWritten)->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
