// The history of solves: damaged lines skipped, the bound kept, a cut line
// not glued to the next, and the figures of a level read from it.
#include "store/SolveHistory.h"
#include "store/SolveStatistics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

SolveEntry entry(std::string key, int seconds, int moves,
                 SolveEntry::Outcome outcome = SolveEntry::Outcome::Solved, int date = 20261215) {
    return {date, 224011, std::move(key), seconds, moves, outcome};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class History : public testing::Test {
  protected:
    QTemporaryDir dir_;
    QString path_ = dir_.filePath("data/history.txt");
    SolveHistory history_{path_};
};

} // namespace

TEST(SolveHistoryLine, ReadsWhatItWrites) {
    const SolveEntry cases[] = {
        entry("Level07", 123, 45),
        entry("Custom-s1-b3-z2", 0, 1, SolveEntry::Outcome::Helped, 19700101),
        entry("Day-20261215", SolveHistory::kMaxSeconds, SolveHistory::kMaxMoves,
              SolveEntry::Outcome::Left, 99991231),
        entry("Picture-9f86d081884c7d65", 61, 7),
    };
    EXPECT_EQ(SolveHistory::lineOf(cases[0]), "2026-12-15 22:40:11 Level07 123 45 solved");
    for (const SolveEntry& e : cases) {
        const auto back = SolveHistory::parse(SolveHistory::lineOf(e));
        ASSERT_TRUE(back) << SolveHistory::lineOf(e);
        EXPECT_EQ(*back, e);
    }
    EXPECT_TRUE(SolveHistory::parse("2026-12-15 22:40:11 Level07 123 45 solved\r"));
}

TEST(SolveHistoryLine, DamagedLinesAreNoEntries) {
    const char* damaged[] = {
        "",
        "2026-12-15 22:40:11 Level07 123 45",                // a field short
        "2026-12-15 22:40:11 Level07 123 45 solved extra",   // a field over
        "2026-12-15  22:40:11 Level07 123 45 solved",        // an empty field
        "2026-02-30 22:40:11 Level07 123 45 solved",         // no such day
        "2025-02-29 22:40:11 Level07 123 45 solved",         // not a leap year
        "1969-12-31 22:40:11 Level07 123 45 solved",         // before the clock
        "2026-12-15 24:00:00 Level07 123 45 solved",         // no such hour
        "2026-12-15 22:40 Level07 123 45 solved",            // a short time
        "2026/12/15 22:40:11 Level07 123 45 solved",         // another date form
        "2026-12-15 22:40:11 Level07 -5 45 solved",          // a negative time
        "2026-12-15 22:40:11 Level07 +5 45 solved",          // a sign
        "2026-12-15 22:40:11 Level07 12x 45 solved",         // not a number
        "2026-12-15 22:40:11 Level07 360000001 45 solved",   // past the longest time
        "2026-12-15 22:40:11 Level07 99999999999 45 solved", // past int
        "2026-12-15 22:40:11 Level07 123 100000001 solved",  // past the most moves
        "2026-12-15 22:40:11 Level/07 123 45 solved",        // a name with a slash
        "2026-12-15 22:40:11 Level\xe9 123 45 solved",       // a name not ASCII
        "2026-12-15 22:40:11 Level07 123 45 won",            // no such outcome
        "2026-12-15 22:40:11 Level07 123 45 Solved",         // outcomes are lower case
        "2026-12-15\t22:40:11 Level07 123 45 solved",        // a tab
    };
    for (const char* line : damaged)
        EXPECT_FALSE(SolveHistory::parse(line)) << line;
    EXPECT_FALSE(
        SolveHistory::parse("2026-12-15 22:40:11 " + std::string(101, 'k') + " 1 1 solved"));
    EXPECT_FALSE(SolveHistory::parse(std::string("2026-12-15 22:40:11 L\0 1 1 solved", 33)));
}

TEST_F(History, NoFileIsNoEntries) {
    EXPECT_TRUE(history_.read().empty());
}

TEST_F(History, DamagedLinesAreSkippedAndTheRestKept) {
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("data")));
    writeFile(path_, "2026-12-15 22:40:11 Level01 10 5 solved\n"
                     "garbage\n"
                     "\n"
                     "2026-12-15 22:40:11 Level01 1O 5 solved\n"
                     "2026-12-16 08:00:00 Level02 20 6 helped\r\n"
                     "2026-12-16 08:00:00 Level02 20 6 hel"); // cut short by a crash
    const auto entries = history_.read();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], entry("Level01", 10, 5));
    EXPECT_EQ(entries[1].key, "Level02");
    EXPECT_EQ(entries[1].outcome, SolveEntry::Outcome::Helped);

    // The next line starts a line of its own: the cut one stays damaged alone.
    ASSERT_TRUE(history_.append(entry("Level03", 30, 7)));
    const auto after = history_.read();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.back(), entry("Level03", 30, 7));
}

TEST_F(History, AppendMakesTheFolderAndRefusesABadName) {
    EXPECT_TRUE(history_.append(entry("Level01", 10, 5)));
    EXPECT_FALSE(history_.append(entry("two words", 10, 5)));
    EXPECT_FALSE(history_.append(entry("", 10, 5)));
    EXPECT_EQ(fileText(path_), "2026-12-15 22:40:11 Level01 10 5 solved\n");
}

// At the bound the oldest lines go, and damaged ones with them; the file
// never holds more than the bound.
TEST_F(History, KeepsTheNewestLines) {
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("data")));
    QByteArray full;
    for (int i = 0; i < SolveHistory::kKeep; ++i)
        full +=
            i == 5 ? QByteArray("damaged\n")
                   : QByteArray::fromStdString(SolveHistory::lineOf(entry("Level01", i, 1)) + "\n");
    writeFile(path_, full);
    ASSERT_EQ(history_.read().size(), size_t(SolveHistory::kKeep - 1));

    ASSERT_TRUE(history_.append(entry("Level02", 7, 7)));
    auto entries = history_.read();
    ASSERT_EQ(entries.size(), size_t(SolveHistory::kKeep));
    // The damaged line made the room: every good line stays.
    EXPECT_EQ(entries.front().seconds, 0);
    EXPECT_EQ(entries[5].seconds, 6);
    EXPECT_EQ(entries.back(), entry("Level02", 7, 7));
    EXPECT_EQ(fileText(path_).count('\n'), SolveHistory::kKeep);

    ASSERT_TRUE(history_.append(entry("Level03", 8, 8)));
    entries = history_.read();
    ASSERT_EQ(entries.size(), size_t(SolveHistory::kKeep));
    EXPECT_EQ(entries.front().seconds, 1); // now the oldest goes
    EXPECT_EQ(entries.back().key, "Level03");
    EXPECT_EQ(fileText(path_).count('\n'), SolveHistory::kKeep);
}

// A file grown past the bound by hand is read as its newest lines.
TEST_F(History, ReadingAnOverlongFileGivesTheNewest) {
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("data")));
    QByteArray full;
    for (int i = 0; i < SolveHistory::kKeep + 3; ++i)
        full += QByteArray::fromStdString(SolveHistory::lineOf(entry("Level01", i, 1)) + "\n");
    writeFile(path_, full);
    const auto entries = history_.read();
    ASSERT_EQ(entries.size(), size_t(SolveHistory::kKeep));
    EXPECT_EQ(entries.front().seconds, 3);
}

TEST(SolveStatisticsFigures, CountsAndBestsOfOneLevel) {
    using O = SolveEntry::Outcome;
    const std::vector<SolveEntry> entries = {
        entry("Level01", 90, 30),        entry("Level02", 5, 2),
        entry("Level01", 0, 0, O::Left), entry("Level01", 40, 50, O::Helped),
        entry("Level01", 70, 25),        entry("Level01", 120, 25),
        entry("Level01", 60, 41),        entry("Level01", 60, 20, O::Left),
    };
    const auto isLevel01 = [](const std::string& key) { return key == "Level01"; };
    const SolveStatistics f = SolveStatistics::of(entries, isLevel01);
    EXPECT_EQ(f.played, 7);
    EXPECT_EQ(f.solved, 5);
    EXPECT_EQ(f.unaided, 4);
    EXPECT_EQ(f.bestSeconds, 60);   // the helped 40 is no best
    EXPECT_EQ(f.medianSeconds, 70); // 60 70 90 120: the lower middle
    EXPECT_EQ(f.fewestMoves, 25);   // the first of two 25s
    ASSERT_EQ(f.solves.size(), 5u);
    EXPECT_TRUE(f.solves[1].helped);
    EXPECT_EQ(f.bestTimeIndex, 4);
    EXPECT_EQ(f.fewestMovesIndex, 2);
}

TEST(SolveStatisticsFigures, EdgeCases) {
    using O = SolveEntry::Outcome;
    struct Case {
        const char* name;
        std::vector<SolveEntry> entries;
        int played, solved, unaided;
        std::optional<int> best, median, fewest;
    };
    const Case cases[] = {
        {"never played", {entry("Level02", 5, 2)}, 0, 0, 0, {}, {}, {}},
        {"only left", {entry("Level01", 9, 9, O::Left)}, 1, 0, 0, {}, {}, {}},
        {"only helped", {entry("Level01", 9, 9, O::Helped)}, 1, 1, 0, {}, {}, {}},
        {"one solve", {entry("Level01", 9, 3)}, 1, 1, 1, 9, 9, 3},
        {"odd count",
         {entry("Level01", 30, 3), entry("Level01", 10, 3), entry("Level01", 20, 3)},
         3,
         3,
         3,
         10,
         20,
         3},
    };
    for (const Case& c : cases) {
        const SolveStatistics f =
            SolveStatistics::of(c.entries, [](const std::string& k) { return k == "Level01"; });
        EXPECT_EQ(f.played, c.played) << c.name;
        EXPECT_EQ(f.solved, c.solved) << c.name;
        EXPECT_EQ(f.unaided, c.unaided) << c.name;
        EXPECT_EQ(f.bestSeconds, c.best) << c.name;
        EXPECT_EQ(f.medianSeconds, c.median) << c.name;
        EXPECT_EQ(f.fewestMoves, c.fewest) << c.name;
    }
}
