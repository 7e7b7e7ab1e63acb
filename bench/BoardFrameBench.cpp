// The costliest frame of the game: the Small hexagon board (270 tiles) drawn
// into the 640 x 480 back buffer, every tile translucent as while dragging,
// and opaque; beside the same frames drawn the plain Qt way, QPainter::drawImage
// with an opacity and a clip path per tile. Our frames report their heap
// allocations; at the end the ratios of ours to Qt's are printed.
#include "AllocationCounter.h"
#include "GameTickBench.h"
#include "art/TileShapeArt.h"
#include "game/BoardPainter.h"
#include "puzzle/HexPuzzle.h"
#include "puzzle/TileShape.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kColumns = 10; // Small hexagon board
constexpr int kCell = 24;
constexpr float kDragOpacity = 0.4f;

// Each pixel differs from its neighbours, so the tiles cut from the picture are not flat colour.
// At x = 100, y = 3 blue is (100 ^ 3) * 7 = 721, and the mask keeps 209.
Canvas boardPicture() {
    Canvas canvas(336, 336);
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 336; ++x)
            canvas.setPixel(x, y, rgb(x * 255 / 336, y * 255 / 336, ((x ^ y) * 7) & 0xFF));
    return canvas;
}

struct Board {
    Board() {
        const Surface mask(TileShapeArt::mask(TileShapeKind::Hexagon, kCell, kCell));
        Picture overlay = TileShapeArt::overlay(TileShapeKind::Hexagon, kCell, kCell);
        // Everything below needs the cells, so a failure leaves the constructor with ready false,
        // and readyBoard reports it.
        ready = puzzle.createCells(kColumns, kCell, kCell);
        if (!ready)
            return;
        painter.cut(puzzle, mask, Surface(boardPicture()), overlay);
        painter.setOrigin({31, 78});
        backBuffer.fill({0, 0, 640, 480}, rgb(30, 40, 50));
        QPainterPath shape;
        const std::vector<PointF> outline =
            TileShape::outline(TileShapeKind::Hexagon, kCell, kCell);
        shape.moveTo(outline[0].x, outline[0].y);
        for (size_t i = 1; i < outline.size(); ++i)
            shape.lineTo(outline[i].x, outline[i].y);
        shape.closeSubpath();
        for (int r = 0; r < puzzle.rows(); ++r)
            for (int c = 0; c < puzzle.columns(); ++c) {
                const Point corner = painter.cellCorner(puzzle, {c, r});
                // Art is looked up by the tile's home index, not by the cell it lies in, so the Qt
                // list shows the right piece even where a tile is away from home.
                const int tile = puzzle.tileAt({c, r})->homeIndex();
                // Image position and clip use the same corner, so the two stay aligned. Building
                // the clips here keeps that work out of the timed frames.
                qtTiles.push_back({painter.tileArt(tile).image().dc().image(), corner,
                                   shape.translated(corner.x, corner.y)});
            }
    }

    struct QtTile {
        QImage image;
        Point corner;
        QPainterPath clip;
    };

    HexPuzzle puzzle;
    BoardPainter painter;
    Canvas backBuffer{640, 480};
    std::vector<QtTile> qtTiles;
    bool ready = false;
};

// The board, or null after the run is marked failed: a board without tiles
// would time an empty loop.
Board* readyBoard(benchmark::State& state) {
    // Built on the first call, before that run's timed loop, and shared by all four board
    // benchmarks. A failed build is not tried again: each later run is marked failed too.
    static Board instance;
    if (!instance.ready) {
        state.SkipWithError("the board's tiles could not be made");
        return nullptr;
    }
    return &instance;
}

void ourFrame(benchmark::State& state, float opacity) {
    Board* board = readyBoard(state);
    if (!board)
        return;
    Board& b = *board;
    // The opacity stays in the shared painter between runs, so each run sets its own, before the
    // count starts.
    b.painter.setAllOpacity(opacity);
    const long long before = AllocationCounter::count();
    for (auto _ : state) {
        b.painter.draw(b.backBuffer, b.puzzle);
        benchmark::DoNotOptimize(b.backBuffer.row(0));
    }
    // kAvgIterations divides by the iterations: 500 allocations over 1000 frames show as 0.5.
    state.counters["allocs"] = benchmark::Counter(double(AllocationCounter::count() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * b.puzzle.tileCount());
}

void qtFrame(benchmark::State& state, double opacity) {
    Board* board = readyBoard(state);
    if (!board)
        return;
    Board& b = *board;
    for (auto _ : state) {
        // Making and ending the painter belongs to the timed frame. The opacity is set anew
        // because a new QPainter starts at 1.
        QPainter painter(&b.backBuffer.image());
        painter.setOpacity(opacity);
        for (const Board::QtTile& tile : b.qtTiles) {
            // setClipPath replaces the previous clip by default, so the tiles' clips do not
            // intersect one another.
            painter.setClipPath(tile.clip);
            painter.drawImage(tile.corner.x, tile.corner.y, tile.image);
        }
        // Ends painting before the pixels are handed to DoNotOptimize.
        painter.end();
        benchmark::DoNotOptimize(b.backBuffer.row(0));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(b.qtTiles.size()));
}

void BM_HexSmallTranslucent_Ours(benchmark::State& state) {
    ourFrame(state, kDragOpacity);
}
void BM_HexSmallTranslucent_Qt(benchmark::State& state) {
    qtFrame(state, kDragOpacity);
}
void BM_HexSmallOpaque_Ours(benchmark::State& state) {
    ourFrame(state, 1.0f);
}
void BM_HexSmallOpaque_Qt(benchmark::State& state) {
    qtFrame(state, 1.0);
}

// main looks the times up by these names, so a renamed function needs its string there changed
// too. Each pair must share a unit, because the stored times are in the unit of their run.
BENCHMARK(BM_HexSmallTranslucent_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HexSmallTranslucent_Qt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HexSmallOpaque_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HexSmallOpaque_Qt)->Unit(benchmark::kMicrosecond);

// The console report, keeping each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Once set, the flag stays set, whatever later runs do.
            failed_ = failed_ || run.error_occurred;
            // Aggregate rows such as mean or median are left out. When a name is repeated, the
            // last repetition's time is kept.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    bool anyFailed() const { return failed_; }
    // Prints nothing when either time is absent, as when a filter leaves one benchmark out. 150
    // against 300 gives 0.50; below 1, ours is faster.
    void printRatio(const char* label, const std::string& ours, const std::string& theirs) const {
        const auto a = times_.find(ours);
        const auto b = times_.find(theirs);
        if (a != times_.end() && b != times_.end() && b->second > 0)
            std::printf("%-12s frame: ours / plain QPainter = %.2f\n", label,
                        a->second / b->second);
    }

  private:
    std::map<std::string, double> times_;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    // Fonts, painting and the game's window need a Qt application; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own arguments out of argv first, then the benchmark library takes its flags;
    // whatever is left is reported as unrecognized.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    // Runs the registered benchmarks of the whole executable, the game's included, so a failure
    // there also changes the exit code.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("translucent", "BM_HexSmallTranslucent_Ours", "BM_HexSmallTranslucent_Qt");
    reporter.printRatio("opaque", "BM_HexSmallOpaque_Ours", "BM_HexSmallOpaque_Qt");
    std::fflush(stdout);
    // Must run while app still exists, and app goes when main returns. The early return above
    // needs no release, as no benchmark has run by then.
    GameTickBench::release();
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
