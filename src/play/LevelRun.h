#pragma once
// The walk through a level table (or the one custom level) that a game is:
// which level comes next, how a saved game resumes, and what a save keeps.
// Numbers read from the settings are checked here, where they are used.
#include "play/Level.h"
#include "play/LevelTable.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameSetup;
class Settings;

// What a saved game holds, in the settings' own terms.
struct SavedPosition {
    std::string layout; // the SavedGame text
    int level = 0;
    int played = 0;
    int moves = 0;
    std::string history;
    std::string scramble;
    bool assisted = false;
};

class LevelRun {
  public:
    static constexpr int kMinScrambleCount = 1;
    static constexpr int kMaxScrambleCount = 100;
    // The saved layout of a level that starts afresh: it places no tile.
    static constexpr const char* kFreshLayout = "-1";

    // From the hand-over record: the level table from its first or its saved
    // level, or the custom level of the record's choice.
    void begin(const GameSetup& setup, const Settings& settings);
    // The level a start would set up; null past the end of the table.
    const LevelEntry* upcoming() const;
    // Makes the upcoming level, resumed or scrambled, and moves past it. Null
    // when the entry names no board. The level before it may lend its board.
    std::unique_ptr<Level> startUpcoming(const Settings& settings,
                                         std::unique_ptr<Level> previous = nullptr);
    // The level last started; null before the first.
    const LevelEntry* current() const;
    int nextLevel() const { return next_; }
    bool isActive() const { return table_ != nullptr; }
    bool isLevelTable() const { return table_ == levelTable.data(); }
    void end();

    // What to keep so that LOAD GAME goes on with a real position: the
    // position in play, or the level (the next one once solved) afresh.
    SavedPosition savedPosition(const Level& level) const;
    bool save(const Level& level, Settings& settings) const; // false when not written

    // The settings' scramble count for a tile size, within the options' range.
    static int scrambleCount(const Settings& settings, int tileSize);

  private:
    struct Resume {
        std::vector<int> layout;
        int seconds = 0;
        int moves = 0;
        std::string history;
        std::string scramble;
        bool assisted = false;
    };

    std::array<LevelEntry, 2> custom_ = customTable;
    const LevelEntry* table_ = nullptr;
    int next_ = 0;
    std::optional<Resume> resume_;
};
