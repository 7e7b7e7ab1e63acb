#pragma once
// The history of solves as the game keeps it: in the user's data folder, or,
// for a settings file given by its path (the tests'), beside that file.
#include "session/HistoryBook.h"
#include "store/SolveHistory.h"

#include <set>
#include <string>

class Settings;

class SolveLog : public HistoryBook {
  public:
    explicit SolveLog(const Settings& settings);

    // A level that ended now after seconds and moves; false when not written.
    bool note(const std::string& key, int seconds, int moves,
              SolveEntry::Outcome outcome) const override;
    std::vector<SolveEntry> entries() const { return history_.read(); }
    // The dates whose puzzle of the day was solved without help: the days of a
    // run of days in a row. A day given up or solved with help is none of them.
    std::set<int> solvedDays() const override { return solvedDays(history_.read()); }
    static std::set<int> solvedDays(const std::vector<SolveEntry>& entries);
    const SolveHistory& history() const { return history_; }

    static QString pathFor(const Settings& settings);

  private:
    SolveHistory history_;
};
