/*
 * Keeps best times and fewest moves in one flat map from names to integers, with each date under
 * its value's name plus "Date". submit() compares a solve with what read() lets through and judges
 * time and moves separately. A held value out of range counts as absent, so a damaged number
 * cannot block a new record. keepBetter() applies the same ranges when merging, and both rely on
 * the lower value being the better one.
 */
#include "play/Records.h"

#include "play/RecordKey.h"

namespace {

constexpr const char* kTime = "BestTime";
constexpr const char* kMoves = "FewestMoves";

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year through the 400 rule, while 2100 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isDate(int yyyymmdd) {
    const int year = yyyymmdd / 10000;
    const int month = yyyymmdd / 100 % 100;
    const int day = yyyymmdd % 100;
    // The month test must come before daysInMonth(), which indexes its array with month - 1.
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

} // namespace

std::string Records::levelKey(int levelIndex) {
    return RecordKey::ofTableLevel(levelIndex).text();
}

std::string Records::customKey(const LevelEntry& entry) {
    RecordKey key;
    key.kind = RecordKey::Kind::Custom;
    key.shape = entry.shape;
    key.tileSize = entry.tileSize;
    key.background = entry.background;
    return key.text();
}

std::string Records::pictureKey(const LevelEntry& entry, const std::string& pictureId) {
    RecordKey key;
    key.kind = RecordKey::Kind::Picture;
    key.shape = entry.shape;
    key.tileSize = entry.tileSize;
    key.pictureId = pictureId;
    return key.text();
}

std::optional<Record> Records::read(const std::string& key, const char* what, int min,
                                    int max) const {
    const auto value = held_.find(key + "/" + what);
    if (value == held_.end() || value->second < min || value->second > max)
        return std::nullopt;
    const auto date = held_.find(key + "/" + what + "Date");
    // A bad or absent date costs only the date: the record still stands, with date 0.
    return Record{value->second, date != held_.end() && isDate(date->second) ? date->second : 0};
}

std::optional<Record> Records::bestTime(const std::string& key) const {
    return read(key, kTime, 0, kMaxSeconds);
}

std::optional<Record> Records::fewestMoves(const std::string& key) const {
    return read(key, kMoves, kMinMoves, kMaxMoves);
}

void Records::write(const std::string& key, const char* what, int value, int date) {
    held_[key + "/" + what] = value;
    held_[key + "/" + what + "Date"] = date;
}

Records::Outcome Records::submit(const std::string& key, int seconds, int moves, int date) {
    Outcome outcome;
    const auto time = bestTime(key);
    // Strictly less, so equalling a record leaves the earlier one and its date in place.
    if (seconds >= 0 && seconds <= kMaxSeconds && (!time || seconds < time->value)) {
        write(key, kTime, seconds, date);
        outcome.newBestTime = true;
    }
    const auto fewest = fewestMoves(key);
    if (moves >= kMinMoves && moves <= kMaxMoves && (!fewest || moves < fewest->value)) {
        write(key, kMoves, moves, date);
        outcome.fewestMoves = true;
    }
    return outcome;
}

std::optional<std::pair<int, int>> Records::rangeOf(const std::string& name) {
    const auto endsWith = [&name](const std::string& what) {
        // The size test demands a key before the slash and keeps the subtraction below from
        // wrapping around on short names.
        return name.size() > what.size() + 1 &&
               name.compare(name.size() - what.size() - 1, std::string::npos, "/" + what) == 0;
    };
    if (endsWith(kTime))
        return std::pair{0, kMaxSeconds};
    if (endsWith(kMoves))
        return std::pair{kMinMoves, kMaxMoves};
    // Names ending in "Date" land here too, so keepBetter() skips them as entries and moves them
    // only along with their value.
    return std::nullopt;
}

// Another copy of the game may have set a record since this one read them: of
// each, the better one stays, with its own date; a tie keeps the held one.
void Records::keepBetter(std::map<std::string, int>& held,
                         const std::map<std::string, int>& onDisk) {
    for (const auto& [name, value] : onDisk) {
        const auto range = rangeOf(name);
        const auto inRange = [&range](int v) { return v >= range->first && v <= range->second; };
        // The order matters: inRange() dereferences range, so it may run only once range is known
        // to hold a value.
        if (!range || !inRange(value))
            continue;
        const auto mine = held.find(name);
        // A held 90 gives way to 80 on disk, and a held 80 stays against 80 or 90. A held value
        // out of range gives way to any valid one.
        if (mine != held.end() && inRange(mine->second) && mine->second <= value)
            continue;
        held[name] = value;
        const auto date = onDisk.find(name + "Date");
        // With no date on disk the held date is erased, or the new value would carry the date of
        // the record it replaced.
        if (date != onDisk.end())
            held[name + "Date"] = date->second;
        else
            held.erase(name + "Date");
    }
}
