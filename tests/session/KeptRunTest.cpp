// A kept record is taken whole or not at all: one that reads but is no
// position of its level, as the table holds it, is no game of ours.
#include "SessionFixture.h"

#include "play/GameCode.h"
#include "session/KeptRun.h"

#include <algorithm>
#include <functional>

// One good record is taken from a real game, and every row spoils a copy of it in its own way. The
// refusal is then owed to that change and not to the record it began as.
TEST_F(SessionTest, RecordsThatAreNoPositionOfTheirLevelAreNoGameOfOurs) {
    beginTable();
    startPlaying();
    ASSERT_TRUE(session_.play(someMove()));
    const std::optional<KeptGameRecord> kept = session_.keptRecord();
    ASSERT_TRUE(kept);
    const KeptGameRecord good = *kept;
    // The unspoiled record has to be accepted first, or the refusals below would prove nothing.
    ASSERT_TRUE(KeptRun::startOf(good));
    const std::vector<int> home = Level::create(levelTable[0])->layout();
    // Home, by a scramble that undid itself: a path that holds, so that only
    // the solved board is wrong.
    const auto solve = [&](KeptGameRecord& r) {
        // Steps of the scramble are parted by semicolons. With a single step there is none to
        // find, and the whole text is taken.
        const std::string first = r.scramble.substr(0, r.scramble.find(';'));
        r.layout = home;
        r.scramble = first + ";" + first;
        // History, move count and code would no longer fit the new board, and each could cause a
        // refusal by itself. Emptied, they leave nothing to object to but the solved layout.
        r.history.clear();
        r.moves = 0;
        r.code.clear();
    };
    const auto swapTwoTiles = [](KeptGameRecord& r) {
        // Cells below zero hold no tile and are passed over, so the swap exchanges two real tiles
        // and leaves the shape of the board alone.
        const auto isTile = [](int cell) { return cell >= 0; };
        const auto first = std::find_if(r.layout.begin(), r.layout.end(), isTile);
        std::iter_swap(first, std::find_if(first + 1, r.layout.end(), isTile));
    };
    const std::optional<GameCode> code = KeptRun::codeOf(good);
    ASSERT_TRUE(code);
    // The changed code is written out again as text, so it still reads well and is wrong only in
    // what it says. The text is made once and kept inside the returned function.
    const auto withCode = [](GameCode other, auto change) {
        change(other);
        return [text = other.text()](KeptGameRecord& r) { r.code = text; };
    };
    struct Case {
        const char* what;
        std::function<void(KeptGameRecord&)> change;
    };
    const std::vector<Case> cases = {
        {"another level's board", [](KeptGameRecord& r) { r.level = 2; }},
        {"a board the table does not have", [](KeptGameRecord& r) { r.shape = 2; }},
        {"a level past the table", [](KeptGameRecord& r) { r.level = 24; }},
        {"a solved position", solve},
        {"a layout one cell short", [](KeptGameRecord& r) { r.layout.pop_back(); }},
        {"a layout one cell long", [](KeptGameRecord& r) { r.layout.push_back(-1); }},
        {"two tiles swapped", swapTwoTiles},
        {"a history that leads elsewhere", [](KeptGameRecord& r) { r.history = "0,0,2"; }},
        {"more history than moves", [](KeptGameRecord& r) { r.moves = 0; }},
        {"no scramble", [](KeptGameRecord& r) { r.scramble.clear(); }},
        {"a custom level of no size",
         [](KeptGameRecord& r) { r.table = false, r.level = 0, r.tileSize = 7; }},
        {"a custom level of no picture",
         [](KeptGameRecord& r) { r.table = false, r.level = 0, r.background = 9; }},
        {"a custom level on a picture id that names no file of ours",
         [](KeptGameRecord& r) {
             r.table = false, r.level = 0, r.background = 9, r.pictureId = "../../notes.txt";
         }},
        {"a day's puzzle of no date",
         [](KeptGameRecord& r) { r.table = false, r.level = 0, r.day = 20261341; }},
        {"a code that does not read", [](KeptGameRecord& r) { r.code = "NOT-A-CODE"; }},
        {"a code of another board", withCode(*code, [](GameCode& c) { c.shape = 1; })},
        {"a code of another scramble", withCode(*code, [](GameCode& c) { ++c.seed; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a fresh copy, so changes do not add up from row to row.
        KeptGameRecord record = good;
        c.change(record);
        EXPECT_FALSE(KeptRun::startOf(record));
    }
}
