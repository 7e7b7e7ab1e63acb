#include "session/KeptRun.h"

#include "play/GameCode.h"
#include "store/GameSetup.h"

#include <algorithm>

namespace {

constexpr int kBackgroundCount = 9;

bool sameBoard(const LevelEntry& entry, const KeptGameRecord& record) {
    return entry.shape == record.shape && entry.tileSize == record.tileSize &&
           entry.background == record.background;
}

std::optional<LevelEntry> entryOf(const KeptGameRecord& record) {
    if (record.table) {
        if (record.level < 0 || record.level >= kLevelCount)
            return std::nullopt;
        const LevelEntry& entry = levelTable[size_t(record.level)];
        return sameBoard(entry, record) ? std::optional(entry) : std::nullopt;
    }
    const bool ownPicture = record.background == kOwnPictureBackground && !record.pictureId.empty();
    if (record.level != 0 || gridParameter(record.shape, record.tileSize) == 0 ||
        record.background < 0 || (record.background >= kBackgroundCount && !ownPicture))
        return std::nullopt;
    LevelEntry entry = customTable[0];
    entry.shape = record.shape;
    entry.tileSize = record.tileSize;
    entry.background = record.background;
    return entry;
}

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
    return level->savedPathHeld() && level->history().depth() == movesIn(record.history) &&
           !level->board().checkSolved(nullptr);
}

// The entry's board as the code scrambles it; null for no board.
std::unique_ptr<Level> scrambledByCode(const LevelEntry& entry, const GameCode& code) {
    std::unique_ptr<Level> level = Level::create(entry);
    if (!level)
        return nullptr;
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
    return record.layout.empty() || scrambleOfCode(entry, code) == record.scramble;
}

} // namespace

std::optional<GameCode> KeptRun::codeOf(const KeptGameRecord& record) {
    if (record.code.empty())
        return std::nullopt;
    return GameCode::read(record.code).code;
}

std::optional<KeptGameRecord> KeptRun::recordOf(const LevelRun& run, const Level* level,
                                                const std::string& code) {
    const LevelEntry* current = run.current();
    if (!run.isActive() || !level || !current)
        return std::nullopt;
    const SavedPosition position = run.savedPosition(*level);
    const bool table = run.isLevelTable();
    if (table ? position.level >= kLevelCount : position.level > 0)
        return std::nullopt; // the last level is solved
    const LevelEntry& entry = table ? levelTable[size_t(position.level)] : *current;
    KeptGameRecord record;
    record.table = table;
    record.level = position.level;
    record.shape = entry.shape;
    record.tileSize = entry.tileSize;
    record.background = entry.background;
    if (position.layout != LevelRun::freshLayout())
        record.layout = position.layout;
    record.played = position.played;
    record.moves = position.moves;
    record.history = position.history;
    record.scramble = position.scramble;
    record.assisted = position.assisted;
    if (!table)
        record.pictureId = run.pictureId();
    if (!table && run.customStart())
        record.day = run.customStart()->day;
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
    if (!record.code.empty() && (!code || !codeFits(*entry, record, *code)))
        return std::nullopt;
    RunStart start;
    if (!record.table) {
        start.custom =
            CustomLevel{entry->shape, entry->tileSize, entry->background, record.pictureId};
        start.custom->day = record.day; // a day's puzzle goes on as the day's puzzle
        // A level cut short in its scramble is made again from the same seed.
        if (code) {
            start.custom->seed = code->seed;
            start.custom->scrambleCount = code->scrambleCount;
        }
    }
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
        if (const std::unique_ptr<Level> level = scrambledByCode(*entry, *code)) {
            saved.layout = level->layout();
            saved.scramble = level->scrambleText();
        }
    }
    start.saved = std::move(saved);
    return start;
}

std::optional<KeptRun::Continued> KeptRun::takeContinued(GameSetup& setup) {
    std::optional<KeptGameRecord> record = setup.keptGame();
    setup.setKeptGame(std::nullopt);
    if (!record)
        return std::nullopt;
    std::optional<RunStart> start = startOf(*record);
    if (!start)
        return std::nullopt;
    return Continued{std::move(*record), std::move(*start)};
}
