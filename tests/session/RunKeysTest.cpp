// Where a run's solves are recorded and noted: the table's level, the custom
// choice, the player's own picture by its id, the day's puzzle by its date.
#include "SessionFixture.h"

#include "play/DayPuzzle.h"
#include "play/Records.h"

// Begins a run from five kinds of start, twice over: left in the first pass, played home in the
// second. Both passes must leave one history entry under the history key, and the solve must also
// submit once under the records key. The memory books are emptied before a pass, so those counts
// belong to it alone.
TEST_F(SessionTest, EachRunRecordsAndNotesUnderItsOwnKey) {
    const std::string id = "0123456789abcdef";
    const int today = DayPuzzle::today();
    const OneLevel day = codedLevel(DayPuzzle::forDate(today), today);
    // Same shape 1, tile size 3 and background as the picture runs below, so pictureKey() builds
    // the key expected of them.
    const LevelEntry ownEntry{"--", "Custom Level", 1, 3, kOwnPictureBackground, 0};
    struct Case {
        const char* what;
        RunStart start;
        bool dropPicture;
        std::string recordsKey;
        std::string historyKey;
    };
    // Table levels count from 0 in code and from 1 in keys, so level 4 is "Level05". With its
    // picture gone the run falls back to background 0, hence b0 in the key.
    const Case cases[] = {
        {"a table level", RunStart{std::nullopt, freshAt(4)}, false, "Level05", "Level05"},
        {"a custom choice", RunStart{oneLevel(1, 3, 0), std::nullopt}, false, "Custom-s1-b0-z3",
         "Custom-s1-b0-z3"},
        {"the player's picture", RunStart{oneLevel(1, 3, kOwnPictureBackground, id), std::nullopt},
         false, Records::pictureKey(ownEntry, id), Records::pictureKey(ownEntry, id)},
        {"the player's picture, gone",
         RunStart{oneLevel(1, 3, kOwnPictureBackground, id), std::nullopt}, true, "Custom-s1-b0-z3",
         "Custom-s1-b0-z3"},
        {"the day's puzzle", RunStart{day, std::nullopt}, false, DayPuzzle::kRecordsKey,
         DayPuzzle::historyKey(today)},
    };
    scrambleLittle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool solve : {false, true}) {
            history_.entries.clear();
            records_.submits.clear();
            session_.begin(c.start);
            // Dropped after begin() has taken the picture's id, but before startPlaying() makes
            // the level.
            if (c.dropPicture)
                session_.dropPicture();
            startPlaying();
            if (solve)
                playHome();
            else
                session_.end();
            ASSERT_EQ(history_.entries.size(), 1u);
            EXPECT_EQ(history_.entries[0].key, c.historyKey);
            EXPECT_EQ(history_.entries[0].outcome,
                      solve ? SolveEntry::Outcome::Solved : SolveEntry::Outcome::Left);
            if (solve) {
                ASSERT_EQ(records_.submits.size(), 1u);
                EXPECT_EQ(records_.submits[0].key, c.recordsKey);
            }
            session_.end();
        }
    }
}
