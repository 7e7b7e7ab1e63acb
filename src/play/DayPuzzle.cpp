#include "play/DayPuzzle.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// The options' first scramble counts by tile size: the day's board is the
// same whatever a player has chosen there.
constexpr std::array<int, 4> kDayScrambleCounts = {30, 40, 60, 80};
// Small tiles take too long for a daily game.
constexpr std::array<int, 3> kDayTileSizes = {1, 2, 3};

// A fixed mixer (splitmix64's finaliser): the same on every machine.
std::uint64_t mixed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

QDate dateOf(int yyyymmdd) {
    return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

int numberOf(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

} // namespace

GameCode DayPuzzle::forDate(int yyyymmdd) {
    const std::uint64_t h = mixed(std::uint64_t(std::uint32_t(yyyymmdd)));
    GameCode code;
    code.shape = int(h % 3);
    code.tileSize = kDayTileSizes[size_t((h >> 8) % kDayTileSizes.size())];
    code.background = int((h >> 16) % 9);
    code.scrambleCount = kDayScrambleCounts[size_t(code.tileSize)];
    code.seed = std::uint32_t((h >> 32) % 0x7ffffffeull) + 1;
    return code;
}

std::string DayPuzzle::historyKey(int yyyymmdd) {
    char key[24] = {};
    std::snprintf(key, sizeof key, "Day-%08d", yyyymmdd);
    return key;
}

int DayPuzzle::dateOfKey(const std::string& key) {
    if (key.size() != 12 || key.compare(0, 4, "Day-") != 0)
        return 0;
    int date = 0;
    for (size_t i = 4; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9')
            return 0;
        date = date * 10 + (key[i] - '0');
    }
    return dateOf(date).isValid() ? date : 0;
}

int DayPuzzle::daysInRow(const std::set<int>& solvedDates, int today) {
    QDate day = dateOf(today);
    if (!day.isValid())
        return 0;
    if (!solvedDates.count(today))
        day = day.addDays(-1);
    int count = 0;
    while (day.isValid() && solvedDates.count(numberOf(day))) {
        ++count;
        day = day.addDays(-1);
    }
    return count;
}

int DayPuzzle::today() {
    return numberOf(QDate::currentDate());
}
