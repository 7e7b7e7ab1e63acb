// The records' names: every key a level makes reads back as the same parts,
// and a name the game never makes reads as no level.
#include "play/RecordKey.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordKey::Kind;

// The arguments follow the order of the key's text (shape, background, size), while LevelSpec
// takes the size before the background, so the last two change places here. custom(1, 3, 2) is
// spelled "Custom-s1-b3-z2".
RecordKey custom(int shape, int background, int size) {
    return RecordKey::ofCustom({shape, size, background});
}

RecordKey picture(std::string id, int shape, int size) {
    return RecordKey::ofCustom({shape, size, kOwnPictureBackground, std::move(id)});
}

TEST(RecordKey, EveryKeyReadsBackAsItsParts) {
    std::vector<RecordKey> keys;
    for (int level = 0; level < kLevelCount; ++level)
        keys.push_back(RecordKey::ofTableLevel(level));
    keys.push_back(RecordKey::ofDayPuzzle());
    for (int shape = 0; shape < LevelSpec::kShapeCount; ++shape)
        for (int size = 0; size < LevelSpec::kTileSizeCount; ++size) {
            // This loop covers our own backgrounds only; the player's picture needs an id as well,
            // so its key is added separately for each shape and size.
            for (int background = 0; background < LevelSpec::kOurBackgroundCount; ++background)
                keys.push_back(custom(shape, background, size));
            keys.push_back(picture("0123456789abcdef", shape, size));
        }
    for (const RecordKey& key : keys) {
        SCOPED_TRACE(key.text());
        EXPECT_EQ(RecordKey::read(key.text()), key);
    }
}

// The spellings are written out because the round trip above would still pass if text() and read()
// changed together, and records kept under the old names would then no longer be found. Table
// levels count from 0 in the code and from 1 in the name, with two digits: level 6 is "Level07".
TEST(RecordKey, SpelledAsTheRecordsHaveAlwaysBeenKept) {
    const std::pair<RecordKey, const char*> spellings[] = {
        {RecordKey::ofTableLevel(6), "Level07"},
        {RecordKey::ofTableLevel(23), "Level24"},
        {custom(1, 3, 2), "Custom-s1-b3-z2"},
        {picture("9f86d081884c7d65", 2, 0), "Picture-9f86d081884c7d65-s2-z0"},
        {RecordKey::ofDayPuzzle(), "DayPuzzle"},
    };
    for (const auto& [key, text] : spellings)
        EXPECT_EQ(key.text(), text);
    // A day outweighs the other choices: this plan also has a shape, a size and a background, yet
    // its key is the day puzzle's.
    LevelSpec day{1, 2, 3};
    day.day = 20261215;
    EXPECT_EQ(RecordKey::ofCustom(day).kind, Kind::DayPuzzle);
}

// Most of these are one step away from a real name. "Level00" and "Level25" lie just outside the
// table, "Level7" and "Level007" have the wrong number of digits, and "b05" or "s+1" would give
// one board a second spelling if numbers were read loosely. Text left over at the end, even a
// single space or dash, refuses the whole name.
TEST(RecordKey, NamesTheGameNeverMakesAreNoLevel) {
    for (const char* text : {"",
                             "Level",
                             "Level00",
                             "Level25",
                             "Level7",
                             "Level007",
                             "level07",
                             "Level07 ",
                             "Custom-s1-b3",
                             "Custom-s3-b0-z0",
                             "Custom-s0-b9-z0",
                             "Custom-s0-b0-z4",
                             "Custom-s1-b05-z2",
                             "Custom-s+1-b3-z2",
                             "Custom-s1-b3-z2x",
                             "Custom-s-1-b3-z2",
                             "Picture-9f86d081884c7d65",
                             "Picture-9f86d081884c7d6-s1-z2",
                             "Picture-9F86D081884C7D65-s1-z2",
                             "Picture-9f86d081884c7d65-s3-z2",
                             "Picture-9f86d081884c7d65-s1-z2-",
                             "Picture-../../../x/-s1-z2",
                             "DayPuzzle-20261215",
                             "Day-20261215",
                             "Zz"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RecordKey::read(text));
    }
}

} // namespace
