#pragma once
// Where the best time and the fewest moves of each level are kept. The
// session submits a solve without help and reads the bests back; the game
// keeps them in the settings, a test in memory.
#include "play/Records.h"

#include <optional>
#include <string>

class RecordBook {
  public:
    virtual ~RecordBook() = default;
    // Records what a solve made today beats; keeps the records when it beats one.
    virtual Records::Outcome submit(const std::string& key, int seconds, int moves) = 0;
    virtual std::optional<Record> bestTime(const std::string& key) const = 0;
    virtual std::optional<Record> fewestMoves(const std::string& key) const = 0;
};
