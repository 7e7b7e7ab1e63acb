#include "play/Records.h"

#include "store/Settings.h"

#include <cstdio>

namespace {

constexpr const char* kTime = "BestTime";
constexpr const char* kMoves = "FewestMoves";

bool isDate(int yyyymmdd) {
    const int year = yyyymmdd / 10000;
    const int month = yyyymmdd / 100 % 100;
    const int day = yyyymmdd % 100;
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

} // namespace

std::string Records::levelKey(int levelIndex) {
    char key[32] = {};
    std::snprintf(key, sizeof key, "Level%02d", levelIndex + 1);
    return key;
}

std::string Records::customKey(const LevelEntry& entry) {
    return "Custom-s" + std::to_string(entry.shape) + "-b" + std::to_string(entry.background) +
           "-z" + std::to_string(entry.tileSize);
}

std::optional<Record> Records::read(const std::string& key, const char* what, int max) const {
    const auto& all = settings_.records();
    const auto value = all.find(key + "/" + what);
    if (value == all.end() || value->second < 0 || value->second > max)
        return std::nullopt;
    const auto date = all.find(key + "/" + what + "Date");
    return Record{value->second, date != all.end() && isDate(date->second) ? date->second : 0};
}

std::optional<Record> Records::bestTime(const std::string& key) const {
    return read(key, kTime, kMaxSeconds);
}

std::optional<Record> Records::fewestMoves(const std::string& key) const {
    return read(key, kMoves, kMaxMoves);
}

void Records::write(const std::string& key, const char* what, int value, int date) {
    settings_.setRecord(key + "/" + what, value);
    settings_.setRecord(key + "/" + what + "Date", date);
}

Records::Outcome Records::submit(const std::string& key, int seconds, int moves, int date) {
    Outcome outcome;
    const auto time = bestTime(key);
    if (seconds >= 0 && seconds <= kMaxSeconds && (!time || seconds < time->value)) {
        write(key, kTime, seconds, date);
        outcome.newBestTime = true;
    }
    const auto fewest = fewestMoves(key);
    if (moves >= 0 && moves <= kMaxMoves && (!fewest || moves < fewest->value)) {
        write(key, kMoves, moves, date);
        outcome.fewestMoves = true;
    }
    if (outcome.newBestTime || outcome.fewestMoves)
        settings_.saveRecords();
    return outcome;
}
