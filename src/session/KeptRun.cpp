/*
 * Turns the level in play into a plain record and, the other way, a record into a run start,
 * refusing one that the game's own rules cannot reproduce. Restoring finds the board entry first,
 * then resumes the kept position on a scratch level, then holds the game code against both, and
 * only then fills the start. No state is shared between calls: the levels built here serve the
 * check and are dropped. A refused kept game falls back to the settings' start.
 */
#include "session/KeptRun.h"

#include "play/GameCode.h"
#include "session/GameStart.h"
#include "session/RunSettings.h"

#include <algorithm>

namespace {

bool sameBoard(const LevelEntry& entry, const LevelSpec& plan) {
    return entry.shape == plan.shape && entry.tileSize == plan.tileSize &&
           entry.background == plan.background;
}

// A table record must still match its row of levelTable in shape, tile size and background, so a
// record kept under a different table is refused. A single level has no row: its index must be 0
// and its entry comes from the plan itself.
std::optional<LevelEntry> entryOf(const KeptGameRecord& record) {
    const LevelSpec plan = KeptRun::planOf(record);
    if (record.table) {
        // Checked before the cast to size_t, which would turn a level of -1 into a huge index.
        if (record.level < 0 || record.level >= kLevelCount)
            return std::nullopt;
        const LevelEntry& entry = levelTable[size_t(record.level)];
        return sameBoard(entry, plan) ? std::optional(entry) : std::nullopt;
    }
    if (record.level != 0 || !plan.isValid())
        return std::nullopt;
    return plan.entry();
}

// Moves are parted by ';', so "a;b;c" has two separators and counts as 3. Empty text needs its own
// case, or it would count as one move.
int movesIn(const std::string& text) {
    return text.empty() ? 0 : int(std::count(text.begin(), text.end(), ';')) + 1;
}

// The position must be one the kept moves lead to from home, with every one
// of them held: a record that only parses is not enough.
bool isRealPosition(const LevelEntry& entry, const KeptGameRecord& record) {
    const std::unique_ptr<Level> level = Level::create(entry);
    if (!level || record.layout.size() != level->layout().size())
        return false;
    if (!level->resume(record.layout, record.played, record.moves, record.history, record.scramble))
        return false;
    // A resume that succeeds does not settle it: the depth must equal the number of moves in the
    // text, so a history held only in part refuses the record. A solved board is refused too,
    // since nothing is left to play.
    return level->savedPathHeld() && level->history().depth() == movesIn(record.history) &&
           !level->board().checkSolved(nullptr);
}

// The entry's board as the code scrambles it; null for no board.
std::unique_ptr<Level> scrambledByCode(const LevelEntry& entry, const GameCode& code) {
    std::unique_ptr<Level> level = Level::create(entry);
    if (!level)
        return nullptr;
    // Count and seed both come from the code; codeFits relies on the same pair giving the same
    // scramble text each time. The steps run here in one go, until the phase leaves SettingUp.
    level->beginScramble(code.scrambleCount, code.seed);
    while (level->phase() == Level::Phase::SettingUp)
        level->scrambleStep();
    return level;
}

std::string scrambleOfCode(const LevelEntry& entry, const GameCode& code) {
    const std::unique_ptr<Level> level = scrambledByCode(entry, code);
    return level ? level->scrambleText() : std::string();
}

// A code names the record's board, and its position's scramble when there is one.
bool codeFits(const LevelEntry& entry, const KeptGameRecord& record, const GameCode& code) {
    if (code.shape != entry.shape || code.tileSize != entry.tileSize ||
        code.background != entry.background)
        return false;
    // Without a layout there is no kept scramble to compare, so a matching board is enough.
    return record.layout.empty() || scrambleOfCode(entry, code) == record.scramble;
}

} // namespace

// None stands for a missing code and for one that cannot be read; startOf tells them apart by
// looking at the record's text.
std::optional<GameCode> KeptRun::codeOf(const KeptGameRecord& record) {
    if (record.code.empty())
        return std::nullopt;
    return GameCode::read(record.code).code;
}

LevelSpec KeptRun::planOf(const KeptGameRecord& record) {
    LevelSpec plan;
    plan.shape = record.shape;
    plan.tileSize = record.tileSize;
    plan.background = record.background;
    plan.pictureId = record.pictureId;
    plan.day = record.day;
    if (const std::optional<GameCode> code = codeOf(record)) {
        plan.seed = code->seed;
        plan.scrambleCount = code->scrambleCount;
    }
    return plan;
}

// Seed and scramble count are not copied: a record carries them only inside its game code, where
// planOf finds them again.
void KeptRun::describe(KeptGameRecord& record, const LevelSpec& plan) {
    record.shape = plan.shape;
    record.tileSize = plan.tileSize;
    record.background = plan.background;
    record.pictureId = plan.pictureId;
    record.day = plan.day;
}

std::optional<KeptGameRecord> KeptRun::recordOf(const LevelRun& run, const Level* level,
                                                const std::string& code) {
    const LevelEntry* current = run.current();
    if (!run.isActive() || !level || !current)
        return std::nullopt;
    const SavedPosition position = run.savedPosition(*level);
    const bool table = run.isLevelTable();
    // The position may already point past the level just solved. A table goes on for 0 to
    // kLevelCount - 1, a single level only at 0, the same ranges entryOf accepts.
    if (table ? position.level >= kLevelCount : position.level > 0)
        return std::nullopt; // the last level is solved
    // Taken by the position's level, not the run's current one, because after a solve the two can
    // differ.
    const LevelEntry& entry = table ? levelTable[size_t(position.level)] : *current;
    KeptGameRecord record;
    record.table = table;
    record.level = position.level;
    LevelSpec plan = LevelSpec::of(entry);
    if (!table) {
        plan.pictureId = run.pictureId();
        plan.day = run.customStart() ? run.customStart()->day : 0;
    }
    describe(record, plan);
    // A level without a position yet is kept with an empty layout; startOf turns that back into
    // freshLayout().
    if (position.layout != LevelRun::freshLayout())
        record.layout = position.layout;
    record.played = position.played;
    record.moves = position.moves;
    record.history = position.history;
    record.scramble = position.scramble;
    record.assisted = position.assisted;
    if (level->phase() != Level::Phase::Solved)
        record.code = code; // the next level's is not known yet
    return record;
}

std::optional<RunStart> KeptRun::startOf(const KeptGameRecord& record) {
    const std::optional<LevelEntry> entry = entryOf(record);
    if (!entry)
        return std::nullopt;
    const bool fresh = record.layout.empty();
    if (!fresh && !isRealPosition(*entry, record))
        return std::nullopt;
    const std::optional<GameCode> code = codeOf(record);
    // A record without a code passes, but a code that is there must be readable and fit.
    if (!record.code.empty() && (!code || !codeFits(*entry, record, *code)))
        return std::nullopt;
    RunStart start;
    // A day's puzzle goes on as the day's puzzle, and a level cut short in
    // its scramble is made again from the same seed.
    if (!record.table)
        start.custom = planOf(record);
    SavedPosition saved;
    saved.level = record.level;
    saved.layout = fresh ? LevelRun::freshLayout() : record.layout;
    if (!fresh) {
        saved.played = record.played;
        saved.moves = record.moves;
        saved.history = record.history;
        saved.scramble = record.scramble;
        saved.assisted = record.assisted;
    }
    // A table level cut short in its scramble goes on from the start its code makes.
    if (fresh && record.table && code) {
        // A table start has no custom plan to carry the seed, so the scramble is made here and
        // handed over as a position. Time and moves keep their defaults, and the layout stays
        // fresh if no board can be made.
        if (const std::unique_ptr<Level> level = scrambledByCode(*entry, *code)) {
            saved.layout = level->layout();
            saved.scramble = level->scrambleText();
        }
    }
    start.saved = std::move(saved);
    return start;
}

std::optional<KeptRun::Continued> KeptRun::continuedOf(const GameStart& start) {
    if (start.kind != GameStart::Kind::KeptGame)
        return std::nullopt;
    std::optional<RunStart> run = startOf(start.kept);
    if (!run)
        return std::nullopt;
    return Continued{start.kept, std::move(*run)};
}

// When the kept game is refused, RunSettings::startOf gets the same start, whose kind it does not
// handle, and so returns a plain table start with no record.
KeptRun::Beginning KeptRun::beginningOf(const GameStart& start, const Settings& settings) {
    if (std::optional<Continued> continued = continuedOf(start))
        return {std::move(continued->start), std::move(continued->record)};
    return {RunSettings::startOf(start, settings), std::nullopt};
}
