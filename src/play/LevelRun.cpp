/*
 * Steps a game through an array of level entries, either the level table or this object's own
 * one-level copy, and hands out a Level for each. begin() picks the array and takes in a saved
 * position, startUpcoming() builds the entry at next_ and moves past it, and savedPosition() turns
 * the level in play back into a value that begin() accepts. While a level is in play next_
 * therefore already points at the one after it. The position waiting in resume_ is used up by the
 * first start.
 */
#include "play/LevelRun.h"

#include <QtGlobal>
#include <algorithm>

void LevelRun::begin(const RunStart& start) {
    // Cleared before anything else because the table path below can return early, and it must not
    // carry over the last run's position or picture.
    resume_.reset();
    next_ = 0;
    pictureId_.clear();
    customStart_ = start.custom;
    if (start.custom) {
        if (start.custom->hasOwnPicture())
            pictureId_ = start.custom->pictureId;
        // Only the first entry is replaced; the second stays the terminator, so upcoming() gives
        // null after this one level.
        custom_[0] = start.custom->entry();
        custom_[0].name = start.custom->day ? QT_TRANSLATE_NOOP("LevelTable", "Puzzle of the Day")
                                            : customTable[0].name;
        // Points into this object's own array, so custom_ has to stay in place while the run is
        // active.
        table_ = custom_.data();
        // A kept custom game goes on from its position.
        if (start.saved)
            resume_ = *start.saved;
        return;
    }
    table_ = levelTable.data();
    if (!start.saved)
        return;
    // A saved level the table does not hold starts the table afresh, its
    // position, time and moves with it.
    const int level = start.saved->level;
    // Saving after the last level is solved gives level 24, one past the last index 23, so that
    // save also begins again at the first level.
    if (level < 0 || level >= kLevelCount)
        return;
    next_ = level;
    SavedPosition resume = *start.saved;
    resume.played = std::max(0, resume.played);
    resume.moves = std::max(0, resume.moves);
    resume_ = std::move(resume);
}

const LevelEntry* LevelRun::upcoming() const {
    // The null name stops the walk. next_ cannot pass it, since startUpcoming() advances only when
    // this returns an entry.
    if (!table_ || !table_[next_].name)
        return nullptr;
    return &table_[next_];
}

const LevelEntry* LevelRun::current() const {
    if (!table_ || next_ < 1)
        return nullptr;
    return &table_[next_ - 1];
}

void LevelRun::end() {
    table_ = nullptr;
    next_ = 0;
    resume_.reset();
    pictureId_.clear();
    customStart_.reset();
}

void LevelRun::dropPicture() {
    pictureId_.clear();
    resume_.reset();
    for (LevelEntry& entry : custom_)
        if (entry.background == kOwnPictureBackground)
            entry.background = 0;
}

std::unique_ptr<Level> LevelRun::startUpcoming(const ScrambleCounts& counts,
                                               std::unique_ptr<Level> previous) {
    const LevelEntry* entry = upcoming();
    if (!entry)
        return nullptr;
    std::unique_ptr<Level> level = Level::create(*entry, std::move(previous));
    // Advances before the result is checked, so an entry that makes no board is passed over and
    // not tried again.
    ++next_;
    std::optional<SavedPosition> resume = std::move(resume_);
    // A moved-from optional still counts as holding a value; without the reset the next level
    // would try to resume too.
    resume_.reset();
    if (!level)
        return nullptr;
    // A layout that cannot be a position of this board: the level afresh.
    if (resume && level->resume(resume->layout, resume->played, resume->moves, resume->history,
                                resume->scramble)) {
        // Help taken on another position denies this one nothing.
        if (resume->assisted && level->savedPathHeld())
            level->markAssisted();
    } else if (customStart_ && customStart_->seed) {
        // A seed brings its own move count, and the options' counts are not used.
        level->beginScramble(
            std::clamp(customStart_->scrambleCount, kMinScrambleCount, kMaxScrambleCount),
            *customStart_->seed);
    } else {
        level->beginScramble(scrambleCount(counts, entry->tileSize));
    }
    return level;
}

SavedPosition LevelRun::savedPosition(const Level& level) const {
    SavedPosition saved;
    // With index 6 in play next_ is 7, so 6 is saved; once it is solved, 7 is saved with a fresh
    // layout. The max covers a run that has not started a level.
    saved.level = std::max(0, next_ - 1);
    saved.layout = freshLayout();
    switch (level.phase()) {
    case Level::Phase::SettingUp:
        break;
    case Level::Phase::Solved:
        saved.level = next_;
        break;
    case Level::Phase::WaitingForStart:
    case Level::Phase::Playing:
        saved.layout = level.layout();
        saved.played = level.seconds();
        saved.moves = level.moveCount();
        saved.history = level.history().toText();
        saved.scramble = level.scrambleText();
        saved.assisted = level.isAssisted();
        break;
    }
    return saved;
}

// A size the options do not have gets the fewest moves, as a damaged count would.
int LevelRun::scrambleCount(const ScrambleCounts& counts, int tileSize) {
    const int count =
        tileSize >= 0 && tileSize < int(counts.size()) ? counts[size_t(tileSize)] : -1;
    return std::clamp(count, kMinScrambleCount, kMaxScrambleCount);
}
