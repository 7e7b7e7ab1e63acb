#pragma once
// The records as the settings file keeps them: read when made, and written
// after a solve that sets one, keeping the better of each when another copy
// of the game saved its own meanwhile.
#include "play/Records.h"

class Settings;

class StoredRecords {
  public:
    explicit StoredRecords(Settings& settings);

    std::optional<Record> bestTime(const std::string& key) const { return records_.bestTime(key); }
    std::optional<Record> fewestMoves(const std::string& key) const {
        return records_.fewestMoves(key);
    }
    // Records what the solve beats and stores the records; then holds the
    // records as stored.
    Records::Outcome submit(const std::string& key, int seconds, int moves, int date);

  private:
    Settings& settings_;
    Records records_;
};
