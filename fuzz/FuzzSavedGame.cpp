// Feeds arbitrary bytes through LOAD GAME as the game does it: the settings'
// saved game is handed over, the run resumes its level, and the moves saved
// beside it are undone and redone. Input: one byte of level (signed, so
// levels outside the table come too), the SavedGame text, then optionally a
// newline, the move count, ':' and the SavedHistory text.
// The board must always keep every tile in exactly one cell, a layout is
// either applied exactly or not at all, and undoing a resumed history all the
// way and redoing it comes back to the same board.
#include "FuzzRequire.h"
#include "core/GameRandom.h"
#include "session/RunSettings.h"
#include "play/Level.h"
#include "play/LevelRun.h"
#include "store/Settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Input {
    int level = 0;
    std::string layout;
    int moves = 0;
    std::string history;
};

Input split(const uint8_t* data, size_t size) {
    Input in;
    in.level = static_cast<int8_t>(data[0]);
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t newline = rest.find('\n');
    in.layout = rest.substr(0, newline);
    if (newline == std::string::npos)
        return in;
    const std::string tail = rest.substr(newline + 1);
    const size_t colon = tail.find(':');
    in.moves = std::atoi(tail.substr(0, colon).c_str());
    if (colon != std::string::npos)
        in.history = tail.substr(colon + 1);
    return in;
}

// The harness's own checks run over every cell several times an input; they
// handle no input, so their branches and comparisons are left out of the
// coverage that guides the fuzzer, and their buffers live on.
#define HARNESS_CHECK __attribute__((no_sanitize("coverage")))

HARNESS_CHECK const std::vector<int>& layoutOf(const Level& level) {
    static std::vector<int> cells;
    cells.assign(size_t(level.board().columns()) * size_t(level.board().rows()), -1);
    level.board().exportLayout(cells.data(), int(cells.size()));
    return cells;
}

HARNESS_CHECK void checkEveryTileInExactlyOneCell(const Level& level) {
    static std::vector<int> seen;
    seen.assign(size_t(level.board().tileCount()), 0);
    for (int home : layoutOf(level)) {
        if (home < 0)
            continue;
        require(home < level.board().tileCount(), "stray tile");
        ++seen[size_t(home)];
    }
    for (int count : seen)
        require(count == 1, "a tile is missing or stands twice");
}

// What a resumed board must hold: every listed tile in its cell.
HARNESS_CHECK void checkApplied(const Level& level, const std::vector<int>& parsed) {
    const std::vector<int>& cells = layoutOf(level);
    require(parsed.size() >= cells.size(), "a short layout was applied");
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool tile = parsed[i] >= 0 && parsed[i] < level.board().tileCount();
        require(cells[i] == (tile ? parsed[i] : -1), "an applied layout was not followed");
    }
}

// Set-up to the end, then every saved move undone and redone.
void playHistoryBackAndForth(Level& level) {
    for (int i = 0; i < 2000 && level.phase() == Level::Phase::SettingUp; ++i)
        level.scrambleStep();
    level.start();
    const std::vector<int> here = level.layout();
    const int moves = level.moveCount();
    while (level.undo()) {
    }
    checkEveryTileInExactlyOneCell(level);
    // Undo may come upon the solved board on the way, and play stops there.
    if (level.isSolved())
        return;
    require(level.history().depth() == 0, "undo stopped early");
    while (level.redo()) {
    }
    require(layoutOf(level) == here, "undo and redo changed the board");
    require(level.moveCount() == moves, "undo and redo changed the move count");
}

using BoardKind = std::tuple<int, int, bool>; // shape, size, pattern

BoardKind kindOf(const LevelEntry& entry) {
    return {entry.shape, entry.tileSize, entry.background == 0};
}

// One level kept per kind of board, between inputs.
std::unique_ptr<Level>& spareLevel(const LevelEntry& entry) {
    static std::map<BoardKind, std::unique_ptr<Level>> spares;
    return spares[kindOf(entry)];
}

// The layout of a newly cut board of the entry's kind, cut once per kind.
const std::vector<int>& homeLayout(const LevelEntry& entry) {
    static std::map<BoardKind, std::vector<int>> layouts;
    const BoardKind key = kindOf(entry);
    auto found = layouts.find(key);
    if (found == layouts.end()) {
        const std::unique_ptr<Level> home = Level::create(entry);
        checkEveryTileInExactlyOneCell(*home);
        found = layouts.emplace(key, home->layout()).first;
    }
    return found->second;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    GameRandom::shared().restart(); // a solved position scrambles on: the same way every time
    const Input in = split(data, size);
    Settings settings(nullptr, QStringLiteral("/nonexistent/zelvo-fuzz.conf"));
    settings.setSavedGame(in.layout.c_str());
    settings.setSavedHistory(in.history);
    settings.setLevel(in.level);
    settings.setMoves(in.moves);
    settings.setPlayed(int(unsigned(in.moves) * 7u)); // any value, without overflow

    const RunStart start = RunSettings::startOf(GameStart::savedGame(), settings);
    LevelRun run;
    run.begin(start);
    const bool resuming = settings.hasSavedGame() && in.level >= 0 && in.level < kLevelCount;
    require(run.nextLevel() == (resuming ? in.level : 0), "the run starts at the wrong level");
    // A level kept from an earlier input lends its board: cutting a board is
    // most of an input's cost.
    require(run.upcoming() != nullptr, "no level to play");
    std::unique_ptr<Level>& level = spareLevel(*run.upcoming());
    level = run.startUpcoming(RunSettings::scrambleCounts(settings), std::move(level));
    require(level != nullptr, "a table level could not be set up");

    const bool applied = level->phase() == Level::Phase::SettingUp && level->scrambleLeft() == 0;
    if (applied) {
        require(resuming && start.saved, "a position came from nowhere");
        checkApplied(*level, start.saved->layout);
        require(level->moveCount() == std::max(0, in.moves), "the move count was not resumed");
        playHistoryBackAndForth(*level);
        checkEveryTileInExactlyOneCell(*level);
    } else {
        // A refused layout leaves the board home, to be scrambled.
        require(layoutOf(*level) == homeLayout(level->entry()),
                "a refused layout changed the board");
    }
    return 0;
}
