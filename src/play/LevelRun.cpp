#include "play/LevelRun.h"

#include "store/GameSetup.h"
#include "store/SavedGameText.h"
#include "store/Settings.h"

#include <algorithm>

void LevelRun::begin(const GameSetup& setup, const Settings& settings) {
    resume_.reset();
    next_ = 0;
    if (setup.mode() == 0) {
        const CustomChoice& choice = setup.customChoice();
        custom_[0].shape = choice.shape;
        custom_[0].tileSize = choice.size;
        custom_[0].background = choice.background;
        table_ = custom_.data();
        return;
    }
    table_ = levelTable.data();
    if (!setup.resume())
        return;
    // A saved level the table does not hold starts the table afresh, its
    // position, time and moves with it.
    const int level = setup.resumeLevel();
    if (level < 0 || level >= kLevelCount)
        return;
    next_ = level;
    Resume resume;
    if (setup.resumeLayout())
        resume.layout = *setup.resumeLayout();
    resume.seconds = std::max(0, setup.resumePlayed());
    resume.moves = std::max(0, settings.moves());
    resume.history = settings.savedHistory().value_or(std::string());
    resume.scramble = settings.savedScramble().value_or(std::string());
    resume.assisted = settings.savedAssisted();
    resume_ = std::move(resume);
}

const LevelEntry* LevelRun::upcoming() const {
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
}

std::unique_ptr<Level> LevelRun::startUpcoming(const Settings& settings,
                                               std::unique_ptr<Level> previous) {
    const LevelEntry* entry = upcoming();
    if (!entry)
        return nullptr;
    std::unique_ptr<Level> level = Level::create(*entry, std::move(previous));
    ++next_;
    std::optional<Resume> resume = std::move(resume_);
    resume_.reset();
    if (!level)
        return nullptr;
    // A layout that cannot be a position of this board: the level afresh.
    if (resume && level->resume(resume->layout, resume->seconds, resume->moves, resume->history,
                                resume->scramble)) {
        // Help taken on another position denies this one nothing.
        if (resume->assisted && level->savedPathHeld())
            level->markAssisted();
    } else {
        level->beginScramble(scrambleCount(settings, entry->tileSize));
    }
    return level;
}

SavedPosition LevelRun::savedPosition(const Level& level) const {
    SavedPosition saved;
    saved.level = std::max(0, next_ - 1);
    saved.layout = kFreshLayout;
    switch (level.phase()) {
    case Level::Phase::SettingUp:
        break;
    case Level::Phase::Solved:
        saved.level = next_;
        break;
    case Level::Phase::WaitingForStart:
    case Level::Phase::Playing:
        saved.layout = SavedGameText::joinIntegers(level.layout());
        saved.played = level.seconds();
        saved.moves = level.moveCount();
        saved.history = level.history().toText();
        saved.scramble = level.scrambleText();
        saved.assisted = level.isAssisted();
        break;
    }
    return saved;
}

bool LevelRun::save(const Level& level, Settings& settings) const {
    const SavedPosition saved = savedPosition(level);
    settings.setSavedGame(saved.layout.c_str());
    settings.setSavedHistory(saved.history);
    settings.setSavedScramble(saved.scramble);
    settings.setSavedAssisted(saved.assisted);
    settings.setPlayed(saved.played);
    settings.setLevel(saved.level);
    settings.setMoves(saved.moves);
    return settings.save();
}

int LevelRun::scrambleCount(const Settings& settings, int tileSize) {
    return std::clamp(settings.scrambleCount(tileSize), kMinScrambleCount, kMaxScrambleCount);
}
