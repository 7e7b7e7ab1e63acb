#pragma once
// The best time and the fewest moves of every level of the table and every
// custom choice, each with the date it was set, kept apart: a fast solve with
// many moves still sets a time record. Held as the settings' records group
// holds them, by name ("Level07/BestTime", "Level07/BestTimeDate"); the
// caller reads and stores them. A value that is negative or huge is no record.
#include "play/LevelTable.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

struct Record {
    int value = 0; // seconds, or moves
    int date = 0;  // yyyymmdd; 0 when not known
};

class Records {
  public:
    static constexpr int kMaxSeconds = 100000 * 3600;
    static constexpr int kMaxMoves = 100000000;
    // A level is never solved where it starts: no solve takes fewer moves.
    static constexpr int kMinMoves = 1;

    Records() = default;
    explicit Records(std::map<std::string, int> held) : held_(std::move(held)) {}

    // The keys of a table level, a custom choice and a picture of the
    // player's own, as RecordKey makes them.
    static std::string levelKey(int levelIndex);
    static std::string customKey(const LevelEntry& entry);
    // Whatever the entry's background number.
    static std::string pictureKey(const LevelEntry& entry, const std::string& pictureId);

    std::optional<Record> bestTime(const std::string& key) const;
    std::optional<Record> fewestMoves(const std::string& key) const;

    struct Outcome {
        bool newBestTime = false;
        bool fewestMoves = false;
    };
    // A solve in seconds and moves on a date (yyyymmdd); records what it beats.
    Outcome submit(const std::string& key, int seconds, int moves, int date);
    const std::map<std::string, int>& held() const { return held_; }

    // Merges the records on disk into those held, keeping the better of each.
    static void keepBetter(std::map<std::string, int>& held,
                           const std::map<std::string, int>& onDisk);

  private:
    // The values a record of that name may hold; none for a name that is no record.
    static std::optional<std::pair<int, int>> rangeOf(const std::string& name);
    std::optional<Record> read(const std::string& key, const char* what, int min, int max) const;
    void write(const std::string& key, const char* what, int value, int date);
    std::map<std::string, int> held_;
};
