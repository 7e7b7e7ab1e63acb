#pragma once
// The puzzle of the day: one board for every player on a date (the player's
// local date), picked from the date alone, and the count of days in a row on
// which it was solved.
#include "play/GameCode.h"
#include "play/RecordKey.h"

#include <set>
#include <string>

class DayPuzzle {
  public:
    // The day's board, for a date as yyyymmdd.
    static GameCode forDate(int yyyymmdd);
    // The day's level: its board, scramble and date.
    static LevelSpec planFor(int yyyymmdd) { return forDate(yyyymmdd).plan(yyyymmdd); }
    // The name a day's solve is kept under in the history: "Day-20261215".
    static std::string historyKey(int yyyymmdd);
    // The date of a history key; 0 when the key names no day.
    static int dateOfKey(const std::string& key);
    // Days in a row with a solve, ending today, or yesterday while today's
    // puzzle is still open.
    static int daysInRow(const std::set<int>& solvedDates, int today);
    // Today as yyyymmdd, on the player's clock.
    static int today();
    // The records of the day's puzzles, beside those of the levels.
    static constexpr const char* kRecordsKey = RecordKey::kDayPuzzle;
};
