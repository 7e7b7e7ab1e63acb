/*
 * Starts a game, sets up each level and goes back to the menu when the run has none left.
 * startLevel first drops the old level with its timers and flags, then checks the upcoming entry,
 * has run_ build the level and has the painter prepare its tiles. On success it leaves the board
 * almost invisible with the fade timer running, and the later ticks bring it into play.
 */
#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "core/Prompter.h"
#include "game/RunSettings.h"
#include "store/GameSetup.h"
#include "store/Settings.h"

#include <algorithm>

namespace {
constexpr Point kDefaultOrigin{27, 78};

} // namespace

void PuzzleView::beginGame() {
    app().setBackgroundImage(backgroundPicture_);
    run_.begin(RunSettings::startOf(GameSetup::instance(), settings_));
    gameInProgress_ = true;
    startLevel();
    syncPlayState();
}

// Leaves the level and the painter's tiles alone; startLevel drops those itself, while
// returnToMenu needs only this part.
void PuzzleView::clearMoveState() {
    // Nothing of the previous level may keep ticking into this one.
    app().removeTimer(kFadeTimer);
    app().removeTimer(kPressTimer);
    app().removeTimer(kMoveTimer);
    app().removeTimer(kHintTimer);
    app().removeTimer(kSolutionTimer);
    hintLit_ = false;
    solving_ = false;
    pressStoppedSolution_ = false;
    solveRecorded_ = false;
    completionNotes_.clear();
    fadingIn_ = false;
    fading_ = false;
    flight_.stop(painter_);
    lineCells_.fill(CellPos{});
    lineCount_ = 0;
    input_.clear();
}

void PuzzleView::showSetupError(const char* text, const char* caption) {
    app().prompter().messageBox(nullptr, text, caption, MessageBox::Ok | MessageBox::IconError);
}

bool PuzzleView::settingUp() const {
    // The flag covers the fade and the phase covers the scramble, so set-up lasts until both are
    // over.
    return fadingIn_ || (level_ && level_->phase() == Level::Phase::SettingUp);
}

// False means that the level could not be made. Having no active run, or no level left and so
// going to the menu, counts as true.
bool PuzzleView::startLevel() {
    level_.reset();
    painter_.clear();
    clearMoveState();
    if (!run_.isActive())
        return true;
    const LevelEntry* entry = run_.upcoming();
    if (!entry) {
        returnToMenu();
        return true;
    }
    shownMoves_ = 0;
    shownPercent_ = 0;
    boardOrigin_ = kDefaultOrigin;
    syncPlayState();

    if (entry->shape < 0 || entry->shape > 2) {
        showSetupError("Failed to create puzzle: Invalid Shape.", "Error");
        return false;
    }
    if (entry->tileSize < 0 || entry->tileSize > 4) {
        showSetupError("Failed to create puzzle: Invalid Size.", "Error");
        return false;
    }
    // Like a board that cannot be made, an unknown size still uses up its level.
    const bool sized = gridParameter(entry->shape, entry->tileSize) != 0;
    if (!sized)
        showInvalidSize(entry->shape);
    const bool marked = entry->background == 0 && settings_.markColours();
    status_.setLegendMarked(marked);
    boardOrigin_ = originFor(*entry);
    painter_.setOrigin(boardOrigin_);
    // A copy, because entry points at the run's upcoming level and the next call moves the run on.
    const LevelEntry shown = *entry;
    level_ = run_.startUpcoming(RunSettings::scrambleCounts(settings_), std::move(level_));
    GameSetup::instance().setResume(false);
    // The order of the tests matters: setUp is reached only with a level to read.
    if (!sized || !level_ || !painter_.setUp(level_->board(), shown, marked)) {
        level_.reset();
        painter_.clear();
        return false;
    }
    status_.makePreview(painter_, level_->board(), boardOrigin_);
    // Matches the first animated fade tick, which goes from 0 to 0.01, so the full board does not
    // flash up beforehand.
    painter_.setAllTransparency(0.01f);
    shownMoves_ = level_->moveCount();
    fadeLevel_ = 0.0f;
    fadingIn_ = true;
    app().addTimer(kFadeTimer, 25, &controller());
    if (settings_.animation())
        app().playSound(kLevelStartSound, SoundFlags::Async, muted_);
    syncPlayState();
    invalidateAll();
    return true;
}

Point PuzzleView::originFor(const LevelEntry& entry) {
    // Shape 2 is the hexagon. Size 2 starts at (39, 86) and size 3 at (39, 96) instead of (27,
    // 78).
    if (entry.shape == 2 && entry.tileSize == 2)
        return {kDefaultOrigin.x + 12, kDefaultOrigin.y + 8};
    if (entry.shape == 2 && entry.tileSize == 3)
        return {kDefaultOrigin.x + 12, kDefaultOrigin.y + 18};
    return kDefaultOrigin;
}

void PuzzleView::refreshStatus() {
    if (!level_)
        return;
    shownMoves_ = level_->moveCount();
    shownPercent_ = level_->percentCorrect();
}

void PuzzleView::returnToMenu() {
    run_.end();
    clearMoveState();
    controller().switchTo(ScreenId::Menu);
    gameInProgress_ = false;
    syncPlayState();
}

void PuzzleView::showInvalidSize(int shape) {
    switch (shape) {
    case 2:
        showSetupError("Cannot create hexagon puzzle: Invalid size.", "PuzzleView");
        break;
    case 1:
        showSetupError("Cannot create square puzzle: Invalid Size.", "Error");
        break;
    // Stands for shape 0, as startLevel has already refused shapes outside 0 to 2.
    default:
        showSetupError("Cannot create triangle puzzle: Invalid Size.", "Puzzle View");
        break;
    }
}
