#pragma once
// Where every level played to its end is noted: the game keeps a file, a
// test a list.
#include "store/SolveHistory.h"

#include <set>
#include <string>

class HistoryBook {
  public:
    virtual ~HistoryBook() = default;
    // A level that ended now after seconds and moves; false when not written.
    virtual bool note(const std::string& key, int seconds, int moves,
                      SolveEntry::Outcome outcome) const = 0;
    // The dates whose puzzle of the day was solved without help.
    virtual std::set<int> solvedDays() const = 0;
};
