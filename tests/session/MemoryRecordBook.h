/*
 * Keeps records in memory by handing each submit to a Records object, after listing it, so a test
 * can check both what was submitted and which records came of it. The best time and the fewest
 * moves are read back from that same object.
 */
#pragma once
// The records in memory, every submit listed as it came.
#include "session/RecordBook.h"

#include <string>
#include <vector>

class MemoryRecordBook : public RecordBook {
  public:
    struct Submit {
        std::string key;
        int seconds = 0;
        int moves = 0;
        bool operator==(const Submit&) const = default;
    };
    static constexpr int kDate = 20261216;

    Records::Outcome submit(const std::string& key, int seconds, int moves) override {
        submits.push_back({key, seconds, moves});
        // The date is fixed, so results do not depend on the day the tests run.
        return records.submit(key, seconds, moves, kDate);
    }
    std::optional<Record> bestTime(const std::string& key) const override {
        return records.bestTime(key);
    }
    std::optional<Record> fewestMoves(const std::string& key) const override {
        return records.fewestMoves(key);
    }

    Records records;
    std::vector<Submit> submits;
};
