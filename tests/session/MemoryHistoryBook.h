#pragma once
// The history in memory: every line noted today, in order.
#include "play/DayPuzzle.h"
#include "session/HistoryBook.h"
#include "session/SolveLog.h"

#include <vector>

class MemoryHistoryBook : public HistoryBook {
  public:
    bool note(const std::string& key, int seconds, int moves,
              SolveEntry::Outcome outcome) const override {
        entries.push_back({DayPuzzle::today(), 120000, key, seconds, moves, outcome});
        return true;
    }
    std::set<int> solvedDays() const override { return SolveLog::solvedDays(entries); }

    // Noting is const in the book's face, as writing a file is.
    mutable std::vector<SolveEntry> entries;
};
