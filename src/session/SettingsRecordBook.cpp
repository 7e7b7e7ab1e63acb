/*
 * Each call builds a StoredRecords over the shared settings and drops it again, so no records are
 * held between calls; a submitted solve is dated with DayPuzzle::today().
 */
#include "session/SettingsRecordBook.h"

#include "play/DayPuzzle.h"
#include "session/StoredRecords.h"

Records::Outcome SettingsRecordBook::submit(const std::string& key, int seconds, int moves) {
    return StoredRecords(settings_).submit(key, seconds, moves, DayPuzzle::today());
}

std::optional<Record> SettingsRecordBook::bestTime(const std::string& key) const {
    return StoredRecords(settings_).bestTime(key);
}

std::optional<Record> SettingsRecordBook::fewestMoves(const std::string& key) const {
    return StoredRecords(settings_).fewestMoves(key);
}
