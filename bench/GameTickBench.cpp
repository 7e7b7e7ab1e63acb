// The game screen while a move is animated, the way the game runs it: the
// Small hexagon picture board, a line reversed again and again. One tick of
// the move timer and of the press timer, one frame painted into the back
// buffer (the board alone, and the whole window), and a second of the clock.
// Each reports its heap allocations.
#include "GameTickBench.h"

#include "AllocationCounter.h"
#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "game/PuzzleView.h"
#include "platform/SoundPlayer.h"

#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class SilentSound : public SoundPlayer {
  public:
    bool play(int, bool) override { return true; }
};

struct Game {
    Game() {
        app.createWindow();
        app.show();
        app.addListener(&controller);
        controller.onShow(5);
        // Small, a picture, hexagons.
        view().startNext(GameStart::of(LevelSpec{2, 0, 1}));
        controller.switchTo(ScreenId::Game);
        for (int i = 0; i < 100000 && view().isBusy(); ++i)
            controller.onTimer(PuzzleView::kFadeTimer, 0);
        const Point o = view().boardOrigin();
        controller.onMouseUp(MouseKeys::LeftButton, unsigned(o.x + 168), unsigned(o.y + 168));
        if (!view().levelInPlay() || !view().puzzle())
            return; // problem() says so
        from = view().puzzle()->cellCentre(lineStart);
        to = view().puzzle()->cellCentre(otherEnd(lineStart));
        inPlay = true;
    }

    // Why the benchmarks cannot run, or null: they would time a screen that
    // never reached play, or ticks with no move under way.
    const char* problem() {
        if (!inPlay)
            return "the level did not reach play";
        if (!view().isMoveAnimating() && !startMove())
            return "a drag along the line started no move";
        return nullptr;
    }

    PuzzleView& view() { return *static_cast<PuzzleView*>(controller.screen(ScreenId::Game)); }

    CellPos otherEnd(CellPos cell) const {
        const Puzzle& puzzle =
            *static_cast<const PuzzleView&>(*controller.screen(ScreenId::Game)).puzzle();
        const NeighbourFlags flags = puzzle.getNeighbours(cell);
        std::array<CellPos, 64> cells{};
        int count = 0;
        for (int d = 0; d < 8; ++d)
            if (flags[size_t(d)] && puzzle.getLine(cell, d, cells, count) && count > 1)
                return cells[0] == cell ? cells[size_t(count - 1)] : cells[0];
        return cell;
    }

    // A move by the mouse, as a player makes it; true when its animation started.
    bool startMove() {
        controller.onMouseDown(MouseKeys::LeftButton, unsigned(from.x), unsigned(from.y));
        controller.onMouseDrag(MouseKeys::LeftButton, unsigned(to.x), unsigned(to.y));
        if (app.isTimerBound(PuzzleView::kPressTimer))
            controller.onTimer(PuzzleView::kPressTimer, 0);
        controller.onMouseUp(MouseKeys::LeftButton, unsigned(to.x), unsigned(to.y));
        return view().isMoveAnimating();
    }

    QTemporaryDir home;
    SilentSound sound;
    GameApp app{GameAppOptions{home.filePath(QStringLiteral("Zelvo.conf")), nullptr, &sound}};
    ScreenController controller{
        [](ScreenId id, ScreenController& c, GameApp& a) -> std::unique_ptr<Screen> {
            if (id != ScreenId::Game)
                return nullptr;
            return std::make_unique<PuzzleView>(c, a);
        }};
    CellPos lineStart{4, 4};
    Point from;
    Point to;
    bool inPlay = false;
};

std::unique_ptr<Game>& gameSlot() {
    static std::unique_ptr<Game> slot;
    return slot;
}

// The game with a move under way, or null after the run is marked failed.
Game* gameInPlay(benchmark::State& state) {
    if (!gameSlot())
        gameSlot() = std::make_unique<Game>();
    if (const char* problem = gameSlot()->problem()) {
        state.SkipWithError(problem);
        return nullptr;
    }
    return gameSlot().get();
}

void report(benchmark::State& state, long long allocations) {
    state.counters["allocs"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

// One tick of the move timer; between moves (not timed) the next one starts.
void BM_GameMoveTick(benchmark::State& state) {
    Game* game = gameInPlay(state);
    if (!game)
        return;
    Game& g = *game;
    long long allocations = 0;
    for (auto _ : state) {
        if (!g.view().isMoveAnimating()) {
            state.PauseTiming();
            if (!g.startMove()) {
                state.SkipWithError("a drag along the line started no move");
                break;
            }
            state.ResumeTiming();
        }
        const long long before = AllocationCounter::count();
        g.controller.onTimer(PuzzleView::kMoveTimer, 0);
        allocations += AllocationCounter::count() - before;
    }
    report(state, allocations);
}

// One tick of the press timer: the board dims under a press that has chosen
// a line (the line is worked out again on every tick), then brightens again
// after a press beside the tiles.
void BM_GamePressTick(benchmark::State& state) {
    Game* game = gameInPlay(state);
    if (!game)
        return;
    Game& g = *game;
    bool dimming = false;
    long long allocations = 0;
    for (auto _ : state) {
        if (!g.app.isTimerBound(PuzzleView::kPressTimer)) {
            state.PauseTiming();
            while (g.view().isMoveAnimating())
                g.controller.onTimer(PuzzleView::kMoveTimer, 0);
            dimming = !dimming;
            if (dimming) {
                g.controller.onMouseDown(MouseKeys::LeftButton, unsigned(g.from.x),
                                         unsigned(g.from.y));
                g.controller.onMouseDrag(MouseKeys::LeftButton, unsigned(g.to.x), unsigned(g.to.y));
            } else {
                g.controller.onMouseDown(MouseKeys::LeftButton, 0, 0);
            }
            state.ResumeTiming();
        }
        const long long before = AllocationCounter::count();
        g.controller.onTimer(PuzzleView::kPressTimer, 0);
        allocations += AllocationCounter::count() - before;
    }
    report(state, allocations);
}

// A frame painted while the line moves: the area a tick invalidates (the
// board), or the whole client area.
void gameFrame(benchmark::State& state, bool wholeWindow) {
    Game* game = gameInPlay(state);
    if (!game)
        return;
    Game& g = *game;
    const Point o = g.view().boardOrigin();
    const Rect area = wholeWindow ? Rect{0, 0, g.app.clientWidth(), g.app.clientHeight()}
                                  : Rect{o.x, o.y, o.x + 336, o.y + 336};
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = AllocationCounter::count();
        g.app.dispatchPaint(area);
        allocations += AllocationCounter::count() - before;
    }
    report(state, allocations);
}

void BM_GameFrameBoard(benchmark::State& state) {
    gameFrame(state, false);
}
void BM_GameFrameWindow(benchmark::State& state) {
    gameFrame(state, true);
}

// A second of play: the clock's tick and the frame that shows the new time.
// The clock's text is new each second, so it goes through Qt's text drawing.
void BM_GameClockSecond(benchmark::State& state) {
    Game* game = gameInPlay(state);
    if (!game)
        return;
    Game& g = *game;
    const Rect area{0, 0, g.app.clientWidth(), g.app.clientHeight()};
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = AllocationCounter::count();
        g.controller.onTimer(PuzzleView::kClockTimer, 0);
        g.app.dispatchPaint(area);
        allocations += AllocationCounter::count() - before;
    }
    report(state, allocations);
}

BENCHMARK(BM_GameMoveTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePressTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameClockSecond)->Unit(benchmark::kMicrosecond);

} // namespace

void GameTickBench::release() {
    gameSlot().reset();
}
