#pragma once
// The walk through a level table (or the one custom level) that a game is:
// which level comes next, how a saved game resumes, and what a save keeps.
// It takes values and gives values back: the caller reads and writes the
// settings. The numbers are checked here, where they are used.
#include "play/Level.h"
#include "play/LevelSpec.h"
#include "play/LevelTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a saved game holds: a level of the table and the position on it.
struct SavedPosition {
    std::vector<int> layout; // the tile of every cell; one that fits no board: afresh
    int level = 0;
    int played = 0;
    int moves = 0;
    std::string history;
    std::string scramble;
    bool assisted = false;
};

// How a game starts: one custom level, or the level table from its first
// level or from a saved position.
struct RunStart {
    std::optional<LevelSpec> custom;
    std::optional<SavedPosition> saved; // where the table (or the custom level) resumes
};

// The scramble's number of moves by tile size, as the options set them.
using ScrambleCounts = std::array<int, 4>;

class LevelRun {
  public:
    static constexpr int kMinScrambleCount = LevelSpec::kMinScrambleCount;
    static constexpr int kMaxScrambleCount = LevelSpec::kMaxScrambleCount;
    // The saved layout of a level that starts afresh: it places no tile.
    static std::vector<int> freshLayout() { return {-1}; }

    // A saved level the table does not hold starts the table afresh.
    void begin(const RunStart& start);
    // The level a start would set up; null past the end of the table.
    const LevelEntry* upcoming() const;
    // Makes the upcoming level, resumed or scrambled, and moves past it. Null
    // when the entry names no board. The level before it may lend its board.
    std::unique_ptr<Level> startUpcoming(const ScrambleCounts& counts,
                                         std::unique_ptr<Level> previous = nullptr);
    // The level last started; null before the first.
    const LevelEntry* current() const;
    int nextLevel() const { return next_; }
    // The id of the player's own picture a custom run plays; empty otherwise.
    const std::string& pictureId() const { return pictureId_; }
    // The picture is gone: the run plays the coloured pattern instead, and
    // a position saved on the picture is not resumed.
    void dropPicture();
    bool isActive() const { return table_ != nullptr; }
    bool isLevelTable() const { return table_ == levelTable.data(); }
    void end();
    // The custom level this run plays, as it was asked for; none for the table.
    const std::optional<LevelSpec>& customStart() const { return customStart_; }

    // What to keep so that LOAD GAME goes on with a real position: the
    // position in play, or the level (the next one once solved) afresh.
    SavedPosition savedPosition(const Level& level) const;

    // The scramble count for a tile size, within the options' range.
    static int scrambleCount(const ScrambleCounts& counts, int tileSize);

  private:
    std::array<LevelEntry, 2> custom_ = customTable;
    const LevelEntry* table_ = nullptr;
    int next_ = 0;
    std::optional<SavedPosition> resume_;
    std::string pictureId_;
    std::optional<LevelSpec> customStart_;
};
