/*
 * Turns an ended level into a dated history entry and appends it to a file, and draws from such
 * entries the dates of the day puzzles solved. The file's place is settled once, in the
 * constructor, from where the settings live.
 */
#include "session/SolveLog.h"

#include "play/DayPuzzle.h"
#include "store/Settings.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

SolveLog::SolveLog(const Settings& settings) : history_(pathFor(settings)) {}

QString SolveLog::pathFor(const Settings& settings) {
    const QString standard =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vantrope", "Zelvo").fileName();
    // Only settings at a path of their own get a history beside them: /tmp/a/game.ini gives
    // /tmp/a/history.txt.
    if (settings.filePath().isEmpty() || settings.filePath() == standard)
        return SolveHistory::standardPath();
    return QFileInfo(settings.filePath()).absolutePath() + QStringLiteral("/history.txt");
}

bool SolveLog::note(const std::string& key, int seconds, int moves,
                    SolveEntry::Outcome outcome) const {
    // The clock is read once, so the date and the time cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    SolveEntry entry;
    // 9 March 2024 becomes 20240309, and 14:05:09 becomes 140509.
    entry.date = now.date().year() * 10000 + now.date().month() * 100 + now.date().day();
    entry.time = now.time().hour() * 10000 + now.time().minute() * 100 + now.time().second();
    entry.key = key;
    entry.seconds = std::clamp(seconds, 0, SolveHistory::kMaxSeconds);
    entry.moves = std::clamp(moves, 0, SolveHistory::kMaxMoves);
    entry.outcome = outcome;
    return history_.append(entry);
}

std::set<int> SolveLog::solvedDays(const std::vector<SolveEntry>& entries) {
    std::set<int> days;
    // A key for which dateOfKey gives 0 is skipped, and the set merges repeats of a day.
    for (const SolveEntry& entry : entries)
        if (entry.outcome == SolveEntry::Outcome::Solved)
            if (const int day = DayPuzzle::dateOfKey(entry.key))
                days.insert(day);
    return days;
}
