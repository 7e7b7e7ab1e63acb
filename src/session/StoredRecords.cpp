/*
 * Judges a solve against the records read at construction, stores the held ones through the
 * settings and loads them again after the save.
 */
#include "session/StoredRecords.h"

#include "store/Settings.h"

StoredRecords::StoredRecords(Settings& settings)
    : settings_(settings), records_(settings.records()) {}

Records::Outcome StoredRecords::submit(const std::string& key, int seconds, int moves, int date) {
    const Records::Outcome outcome = records_.submit(key, seconds, moves, date);
    if (!outcome.newBestTime && !outcome.fewestMoves)
        return outcome;
    for (const auto& [name, value] : records_.held())
        settings_.setRecord(name, value);
    settings_.saveRecords(Records::keepBetter);
    // The save merges with keepBetter, so what is stored can differ from what was held.
    records_ = Records(settings_.records());
    return outcome;
}
