#pragma once
// The best time and the fewest moves of every level of the table and every
// custom choice, each with the date it was set, kept apart: a fast solve with
// many moves still sets a time record. Stored in the settings' records group;
// a value that is negative, huge or no number is no record.
#include "play/LevelTable.h"

#include <optional>
#include <string>

class Settings;

struct Record {
    int value = 0; // seconds, or moves
    int date = 0;  // yyyymmdd; 0 when not known
};

class Records {
  public:
    static constexpr int kMaxSeconds = 100000 * 3600;
    static constexpr int kMaxMoves = 100000000;

    explicit Records(Settings& settings) : settings_(settings) {}

    // "Level07" for the seventh level of the table; "Custom-s1-b3-z2" for a
    // custom choice of shape, background and tile size.
    static std::string levelKey(int levelIndex);
    static std::string customKey(const LevelEntry& entry);

    std::optional<Record> bestTime(const std::string& key) const;
    std::optional<Record> fewestMoves(const std::string& key) const;

    struct Outcome {
        bool newBestTime = false;
        bool fewestMoves = false;
    };
    // A solve in seconds and moves on a date (yyyymmdd); records what it beats
    // and writes the records.
    Outcome submit(const std::string& key, int seconds, int moves, int date);

  private:
    std::optional<Record> read(const std::string& key, const char* what, int max) const;
    void write(const std::string& key, const char* what, int value, int date);
    Settings& settings_;
};
