/*
 * Keeps a bounded log of played games as text, one line for each entry with six fields parted by
 * single spaces. Entries pass through lineOf on the way out and through parse on the way back, so
 * the two must agree on field order, widths and outcome names. read() skips lines that parse
 * refuses and takes no lock. append() works under a lock file from its first look at the log to
 * the end of the write, and relies on file order, oldest first, to decide what to drop.
 */
#include "store/SolveHistory.h"

#include "core/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <charconv>
#include <cstdio>

namespace {

constexpr int kLockWaitMs = 2000;
// No line of ours comes near; a longer one is not ours.
constexpr size_t kMaxLineLength = 160;

// One table serves both directions. Renaming an outcome here makes parse refuse the lines already
// written with the old name.
struct OutcomeName {
    SolveEntry::Outcome outcome;
    std::string_view name;
};
constexpr std::array<OutcomeName, 3> kOutcomes{{
    {SolveEntry::Outcome::Solved, "solved"},
    {SolveEntry::Outcome::Helped, "helped"},
    {SolveEntry::Outcome::Left, "left"},
}};

// A whole field of digits only, within [min, max].
std::optional<int> number(std::string_view field, int min, int max) {
    // Ten digits always fit a long long, so from_chars cannot overflow here.
    if (field.empty() || field.size() > 10)
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first non-digit, so "12x" is caught by the end check. It also
    // accepts a minus, and "-0" would pass the range test, hence the look at the sign.
    if (error != std::errc() || end != field.data() + field.size() || field[0] == '-' ||
        field[0] == '+' || value < min || value > max)
        return std::nullopt;
    return int(value);
}

// "2026-12-15" -> 20261215, with a real month and day.
std::optional<int> dateField(std::string_view field) {
    if (field.size() != 10 || field[4] != '-' || field[7] != '-')
        return std::nullopt;
    const auto year = number(field.substr(0, 4), 1970, 9999);
    const auto month = number(field.substr(5, 2), 1, 12);
    const auto day = number(field.substr(8, 2), 1, 31);
    if (!year || !month || !day)
        return std::nullopt;
    // February has 29 here; the leap test then refuses 2100-02-29 and lets 2000-02-29 through.
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    if (*day > kDays[*month - 1] || (*month == 2 && *day == 29 && !leap))
        return std::nullopt;
    return *year * 10000 + *month * 100 + *day;
}

// "22:40:11" -> 224011.
std::optional<int> timeField(std::string_view field) {
    if (field.size() != 8 || field[2] != ':' || field[5] != ':')
        return std::nullopt;
    const auto hour = number(field.substr(0, 2), 0, 23);
    const auto minute = number(field.substr(3, 2), 0, 59);
    const auto second = number(field.substr(6, 2), 0, 59);
    if (!hour || !minute || !second)
        return std::nullopt;
    return *hour * 10000 + *minute * 100 + *second;
}

// Empty fields are kept: a doubled or trailing space adds one, so parse sees the wrong count
// instead of shifted values.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at <= line.size()) {
        const size_t space = line.find(' ', at);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// A last line without a newline still counts, while a final newline adds no empty line: "a\nb" and
// "a\nb\n" both give two.
std::vector<std::string> linesOf(const QByteArray& bytes) {
    std::vector<std::string> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        lines.emplace_back(bytes.constData() + start, size_t(end - start));
        start = end + 1;
    }
    return lines;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// Neither a space nor a line break passes, so a key always stays one field on one line.
bool SolveHistory::isKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength)
        return false;
    for (const char c : key) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain && c != '.' && c != '_' && c != ':' && c != '+' && c != '-')
            return false;
    }
    return true;
}

std::string SolveHistory::lineOf(const SolveEntry& entry) {
    std::string_view outcome;
    for (const OutcomeName& o : kOutcomes)
        if (o.outcome == entry.outcome)
            outcome = o.name;
    char stamp[32] = {};
    // 20261215 splits into 2026, 12 and 15, and a time of 90503 becomes "09:05:03". The zero
    // padding matters, as parse takes fixed widths only.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", entry.date / 10000,
                  entry.date / 100 % 100, entry.date % 100, entry.time / 10000,
                  entry.time / 100 % 100, entry.time % 100);
    return std::string(stamp) + " " + entry.key + " " + std::to_string(entry.seconds) + " " +
           std::to_string(entry.moves) + " " + std::string(outcome);
}

std::optional<SolveEntry> SolveHistory::parse(std::string_view line) {
    // Lets a file with CRLF line ends be read too.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > kMaxLineLength)
        return std::nullopt;
    const std::vector<std::string_view> parts = fields(line);
    if (parts.size() != 6)
        return std::nullopt;
    SolveEntry entry;
    const auto date = dateField(parts[0]);
    const auto time = timeField(parts[1]);
    const auto seconds = number(parts[3], 0, kMaxSeconds);
    const auto moves = number(parts[4], 0, kMaxMoves);
    if (!date || !time || !isKey(parts[2]) || !seconds || !moves)
        return std::nullopt;
    bool known = false;
    for (const OutcomeName& o : kOutcomes) {
        if (o.name == parts[5]) {
            entry.outcome = o.outcome;
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    entry.date = *date;
    entry.time = *time;
    // The parts only point into the caller's line, so the key is copied to outlive it.
    entry.key = std::string(parts[2]);
    entry.seconds = *seconds;
    entry.moves = *moves;
    return entry;
}

std::vector<SolveEntry> SolveHistory::read() const {
    std::vector<SolveEntry> entries;
    for (const std::string& line : linesOf(fileBytes(path_)))
        if (auto entry = parse(line))
            entries.push_back(std::move(*entry));
    // The oldest entries stand at the front and go first.
    if (entries.size() > size_t(kKeep))
        entries.erase(entries.begin(), entries.end() - kKeep);
    return entries;
}

// Appends in place while the file has room; at the bound, the file is
// written anew (whole or not at all) with the newest lines. The lock keeps
// two copies of the game from losing each other's lines.
bool SolveHistory::append(const SolveEntry& entry) const {
    if (!isKey(entry.key))
        return false;
    const QFileInfo info(path_);
    // The lock file lies in the same folder, which must exist before the lock is taken.
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    FileLock lock(path_ + QStringLiteral(".lock"), kLockWaitMs);
    if (!lock.held())
        return false;
    const QByteArray line = QByteArray::fromStdString(lineOf(entry)) + '\n';
    // Read only once the lock is held, so the line count and the last byte still hold when
    // writing.
    const QByteArray old = fileBytes(path_);
    const std::vector<std::string> lines = linesOf(old);
    // Unreadable lines count towards the bound as well; the rewrite below leaves them out.
    if (lines.size() < size_t(kKeep)) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        // A line cut short by a crash is not glued to the new one.
        const QByteArray text = !old.isEmpty() && !old.endsWith('\n') ? '\n' + line : line;
        return file.write(text) == text.size() && file.flush();
    }
    QByteArray kept;
    size_t good = 0;
    std::vector<const std::string*> newest;
    // Walks back from the newest line and stops one short of kKeep, leaving room for the new
    // entry. With a bound of 5, four old lines stay.
    for (auto it = lines.rbegin(); it != lines.rend() && good + 1 < size_t(kKeep); ++it) {
        if (parse(*it)) {
            newest.push_back(&*it);
            ++good;
        }
    }
    // Collected newest first, so turned round again to restore the file's order.
    for (auto it = newest.rbegin(); it != newest.rend(); ++it)
        kept += QByteArray::fromStdString(**it) + '\n';
    kept += line;
    // The old file stays in place until commit() replaces it, so an early return here loses
    // nothing.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(kept) != kept.size())
        return false;
    return file.commit();
}
