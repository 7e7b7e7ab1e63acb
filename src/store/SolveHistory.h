#pragma once
// Every level played to its end, one line a level in a plain text file in the
// game's data folder:
//   2026-12-15 22:40:11 Level07 123 45 solved
// date and time of the end, the level's name (as the records name it), seconds,
// moves, and how it ended: solved, helped (solved with help) or left (started
// and given up). A line that does not read so is skipped; the file keeps the
// newest kKeep lines.
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SolveEntry {
    enum class Outcome { Solved, Helped, Left };
    int date = 0; // yyyymmdd
    int time = 0; // hhmmss
    std::string key;
    int seconds = 0;
    int moves = 0;
    Outcome outcome = Outcome::Solved;

    bool isSolve() const { return outcome != Outcome::Left; }
    bool operator==(const SolveEntry&) const = default;
};

class SolveHistory {
  public:
    static constexpr int kKeep = 10000;
    static constexpr size_t kMaxKeyLength = 100;
    static constexpr int kMaxSeconds = 100000 * 3600;
    static constexpr int kMaxMoves = 100000000;

    explicit SolveHistory(QString path) : path_(std::move(path)) {}
    // history.txt in the user's data folder (~/.local/share/Vantrope/Zelvo/).

    static std::string lineOf(const SolveEntry& entry);
    static std::optional<SolveEntry> parse(std::string_view line);
    // Letters, digits and . _ : + - only, so that a name is one field.
    static bool isKey(std::string_view key);

    // The entries, oldest first, damaged lines left out; none when there is no file.
    std::vector<SolveEntry> read() const;
    // Adds the entry; beyond kKeep lines the oldest go. False when it could not be written.
    bool append(const SolveEntry& entry) const;

    const QString& path() const { return path_; }

  private:
    QString path_;
};
