// A long game through the real event path: presses, drags, releases and timer
// ticks on the offscreen game screen, over every table level and custom
// shapes, saving on the way out and loading the save again. Resident memory
// is read at ten points and printed; after the warm-up it must not climb, so
// memory still held but never let go fails the run, and the leak check at exit
// catches what is no longer reachable.
//   ZELVO_SOAK_MOVES  moves in all (default 3000; make soak plays 100000)
#include "game/GameScreenFixture.h"

#include "play/LevelTable.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace {

constexpr int kDefaultMoves = 3000;
constexpr int kMovesPerGame = 150;
constexpr int kCheckpoints = 10;
// The first half of the run is the warm-up: the first boards of every kind are
// cut and the allocator's caches (under the sanitizers, their quarantine) fill.
// Over the second half resident memory wanders by what a game's surfaces take,
// and may grow by a little a move, no more: a leak of a few hundred bytes a
// move climbs by megabytes in the long run. The sanitizers' own bookkeeping
// grows with the run too, so they are given more.
constexpr long kWanderKiB = 8192;
#if defined(__SANITIZE_ADDRESS__)
constexpr double kGrowthKiBPerMove = 0.5;
#else
constexpr double kGrowthKiBPerMove = 0.1;
#endif

int movesWanted() {
    const char* text = std::getenv("ZELVO_SOAK_MOVES");
    const int moves = text ? std::atoi(text) : 0;
    return moves > 0 ? moves : kDefaultMoves;
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Soak : public GameScreenTest {
  protected:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    // Every table level in turn, a custom shape every third game, and the
    // last save loaded again every fourth.
    void startNextGame() {
        ++games_;
        if (games_ % 4 == 0 && settings().hasSavedGame()) {
            playLevels(true);
        } else if (games_ % 3 == 0) {
            playCustom(pick(3), pick(4), pick(9));
        } else {
            loadSaved("-1", (games_ / 2) % kLevelCount, 0, 0);
        }
        prepareAndStart();
    }

    // A random line through a random tile, dragged end to end or part way.
    bool dragSomeLine() {
        const CellPos from{pick(puzzle().columns()), pick(puzzle().rows())};
        if (!puzzle().tileAt(from))
            return false;
        const NeighbourFlags flags = puzzle().getNeighbours(from);
        const int d = pick(8);
        std::array<CellPos, PuzzleView::kLineCapacity> line{};
        int count = 0;
        if (!flags[size_t(d)] || !puzzle().getLine(from, d, line, count) || count < 2)
            return false;
        CellPos to = line[size_t(pick(count))];
        if (to == from)
            to = line[0] == from ? line[size_t(count - 1)] : line[0];
        dragMove(from, to);
        return true;
    }

    // Now and then what a player also does: a stray click, a clock tick, a
    // paint, an undo, pause and back.
    void somethingElse() {
        switch (pick(12)) {
        case 0:
            clickBoard();
            break;
        case 1:
            tick(PuzzleView::kClockTimer);
            break;
        case 2:
            command(PuzzleView::kUndoCommand);
            animate();
            break;
        case 3:
            command(PuzzleView::kPauseCommand);
            clickBoard();
            break;
        default:
            paint();
            break;
        }
    }

    // Quit with a save, the way the player leaves a game.
    void leaveGame() {
        answer({MessageBox::IdYes, MessageBox::IdYes, MessageBox::IdYes});
        ASSERT_TRUE(controller_->onClose());
        view().returnToMenu();
        QCoreApplication::sendPostedEvents();
    }

    void playOneGame(int& moves, int total) {
        startNextGame();
        int tries = 0;
        for (int played = 0; played < kMovesPerGame && moves < total && tries < 50 * kMovesPerGame;
             ++tries) {
            if (!view().levelInPlay())
                break; // solved, or the start picture still shows
            const int before = view().level()->moveCount();
            if (!dragSomeLine())
                continue;
            animate();
            if (view().level()->moveCount() == before)
                continue;
            ++played;
            ++moves;
            if (pick(4) == 0)
                somethingElse();
            if (moves % checkpointEvery_ == 0)
                table_.push_back({moves, residentKilobytes()});
        }
        leaveGame();
    }

    struct Row {
        int moves;
        long kilobytes;
    };
    std::vector<Row> table_;
    int checkpointEvery_ = 1;
    int games_ = 0;
    std::mt19937 random_{17};
};

TEST_F(Soak, LongPlayHoldsItsMemory) {
    settings().setScrambleCount(0, 2);
    settings().setScrambleCount(1, 2);
    settings().setScrambleCount(2, 2);
    settings().setScrambleCount(3, 2);
    const int total = movesWanted();
    checkpointEvery_ = std::max(1, total / kCheckpoints);
    int moves = 0;
    while (moves < total && !HasFatalFailure())
        playOneGame(moves, total);

    std::printf("%10s %14s\n", "moves", "resident KiB");
    for (const Row& row : table_)
        std::printf("%10d %14ld\n", row.moves, row.kilobytes);
    EXPECT_EQ(moves, total);
    ASSERT_GE(table_.size(), 3u) << "too few checkpoints to judge";
    const Row& warm = table_[table_.size() / 2 - 1];
    const long growth = table_.back().kilobytes - warm.kilobytes;
    const long allowed =
        kWanderKiB + long(kGrowthKiBPerMove * double(table_.back().moves - warm.moves));
    std::printf("after warm-up (%d moves): %+ld KiB over %d games, at most %ld allowed\n",
                warm.moves, growth, games_, allowed);
    EXPECT_LE(growth, allowed) << "resident memory climbed after the warm-up";
}

} // namespace
