/*
 * Turns mouse input into moves and runs the timed effects around them: the fade-in of a new level,
 * the dimming during a press and the flight of the moved tiles. A press or drag tells input_ which
 * cell is meant, fadeTick lets it choose a move and lights that line, and the release plays the
 * move and starts the flight. finishMove lands the flight, whether it ran out or was cut short.
 * fadeLevel_ is shared by the level fade and the press fade, and no new move is taken while a
 * flight runs.
 */
#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "store/Settings.h"

#include <utility>

namespace {
constexpr float kDimmed = 0.4f;
constexpr float kFadeInStep = 0.01f;
// From 1.0 down to kDimmed this takes about 24 ticks; the quick step of 0.6 gets there in one.
constexpr float kPressStep = 0.025f;
constexpr float kQuickPressStep = 0.6f;
constexpr int kAnimatedSteps = 20;
constexpr int kQuickSteps = 8;
} // namespace

// Pixel rows count up from the board's bottom row, as the board's hit test takes them.
BoardPoint PuzzleView::toBoardPoint(unsigned x, unsigned y) const {
    if (!level_)
        return {};
    // Window rows count down, board rows up, hence the subtraction. With the origin at y 78 and a
    // drawn height of 300, window row 78 gives 299 (the top) and row 377 gives 0.
    return {int(x) - boardOrigin_.x, boardOrigin_.y + level_->board().drawnHeight() - 1 - int(y)};
}

CellPos PuzzleView::cellAtWindowPoint(unsigned x, unsigned y) const {
    return level_ ? level_->board().cellAtPoint(toBoardPoint(x, y)) : CellPos{};
}

Point PuzzleView::cellCentre(CellPos cell) const {
    return level_ ? painter_.cellCentre(level_->board(), cell) : Point{};
}

bool PuzzleView::acceptsPlay() const {
    return levelInPlay() && !flight_.isRunning();
}

int PuzzleView::animationSteps() const {
    return settings_.animation() ? kAnimatedSteps : kQuickSteps;
}

void PuzzleView::fadeInTick() {
    // Only a board being prepared listens to this timer.
    if (!level_ || !settingUp())
        return;
    if (fadeLevel_ < 1.0f) {
        // With animation off the first tick reaches full brightness; otherwise it takes about 100
        // ticks.
        fadeLevel_ += settings_.animation() ? kFadeInStep : 1.0f;
        if (fadeLevel_ >= 1.0f)
            fadeLevel_ = 1.0f;
        painter_.setAllTransparency(fadeLevel_);
    } else if (level_->phase() == Level::Phase::SettingUp) {
        // Scrambling waits for a tick that begins at full brightness, so the solved board is seen
        // whole before it is mixed.
        level_->scrambleStep();
    }
    if (fadeLevel_ >= 1.0f && level_->phase() != Level::Phase::SettingUp) {
        fadingIn_ = false;
        app().removeTimer(kFadeTimer);
        refreshStatus();
        syncPlayState();
    }
    invalidateBoard();
}

void PuzzleView::startFade(float animatedStep, float quickStep) {
    fadeStep_ = settings_.animation() ? animatedStep : quickStep;
    // While a fade runs only its step changes, so it can turn round from the current brightness
    // without a second timer.
    if (!fading_) {
        fading_ = true;
        app().addTimer(kPressTimer, 25, &controller());
    }
}

// The board at full brightness at once.
void PuzzleView::endFade() {
    if (fading_) {
        app().removeTimer(kPressTimer);
        fading_ = false;
    }
    fadeLevel_ = 1.0f;
    painter_.setAllTransparency(1.0f);
}

void PuzzleView::dimForPress(bool dim) {
    if (dim)
        startFade(-kPressStep, -kQuickPressStep);
    else
        startFade(kPressStep, kQuickPressStep);
}

bool PuzzleView::onMouseDown(unsigned, unsigned x, unsigned y) {
    input_.dropKeySelection();
    input_.forgetPress();
    // Noted before the solution is stopped, so that onMouseUp can swallow the release belonging to
    // this press.
    pressStoppedSolution_ = solving_;
    if (solving_) {
        // A click stops the solution; play goes on from where it stopped.
        stopSolution();
        finishMove();
        return false;
    }
    if (hintLit_) {
        hintLit_ = false;
        app().removeTimer(kHintTimer);
    }
    if (!acceptsPlay())
        return false;
    if (input_.press(level_->board(), cellAtWindowPoint(x, y)))
        startFade(-kPressStep, -kQuickPressStep);
    else
        startFade(kPressStep, kQuickPressStep);
    return false;
}

bool PuzzleView::onMouseDrag(unsigned, unsigned x, unsigned y) {
    if (!acceptsPlay())
        return false;
    input_.dragTo(level_->board(), cellAtWindowPoint(x, y));
    // A running fade picks up the new aim on its next tick; without one, the choice and highlight
    // must be refreshed here.
    if (!fading_)
        fadeTick();
    return true;
}

void PuzzleView::fadeTick() {
    if (!level_)
        return;
    if (fading_) {
        fadeLevel_ += fadeStep_;
        // Clamps at either end and stops the timer: 0.41 less 0.025 is 0.385, which becomes 0.4.
        if (fadeLevel_ <= kDimmed || fadeLevel_ >= 1.0f) {
            app().removeTimer(kPressTimer);
            fading_ = false;
            fadeLevel_ = fadeLevel_ <= kDimmed ? kDimmed : 1.0f;
        }
    }
    // The whole board is set first, then the chosen line is lit; the other way round the highlight
    // would be overwritten.
    painter_.setAllTransparency(fadeLevel_);
    input_.choose(*level_, acceptsPlay());
    if (const auto& move = input_.chosenMove()) {
        lineCount_ = level_->lineOf(*move, lineCells_);
        for (int j = 0; j < lineCount_; ++j)
            painter_.setTransparency(1.0f, lineCells_[size_t(j)]);
    }
    invalidateAll();
}

bool PuzzleView::onMouseUp(unsigned, unsigned x, unsigned y) {
    // Not even when the move it landed solved the level: the completion picture stays.
    if (std::exchange(pressStoppedSolution_, false))
        return false;
    if (isPaused() || isSolved() || isWaitingForStart()) {
        overlayClick(x, y);
        return false;
    }
    // Done even when play is not accepted, so that a drag does not outlive its button.
    input_.endDrag();
    if (!acceptsPlay())
        return false;
    if (const auto move = input_.takeChosenMove()) {
        if (level_->play(*move))
            animateMove(*move);
        return true;
    }
    startFade(kPressStep, kQuickPressStep);
    return true;
}

// The rules have made the move already; the screen shows it happening.
void PuzzleView::animateMove(const Move& move) {
    if (!settings_.animation())
        painter_.setAllTransparency(1.0f);
    lineCount_ = level_->lineOf(move, lineCells_);
    flight_.start(level_->board(), painter_,
                  std::span<const CellPos>(lineCells_.data(), size_t(lineCount_)),
                  animationSteps());
    app().playSound(kMoveSound, SoundFlags::Async, muted_);
    app().addTimer(kMoveTimer, 20, &controller());
    syncPlayState();
}

void PuzzleView::animationTick() {
    if (!flight_.isRunning() || !level_)
        return;
    // A true result means the flight goes on; otherwise the move is landed below.
    if (flight_.step(animationSteps())) {
        invalidateAll();
        return;
    }
    finishMove();
}

// Sets the move in flight down at once, where the rules already have it.
void PuzzleView::finishMove() {
    // Lets callers ask for a landing at any time; without a flight nothing is recorded or
    // rescheduled.
    if (!flight_.isRunning())
        return;
    app().removeTimer(kMoveTimer);
    flight_.stop(painter_);
    endFade();
    hintLit_ = false;
    app().removeTimer(kHintTimer);
    refreshStatus();
    if (level_->isSolved())
        recordSolve();
    // A solution plays one move at a time: each landing sets the timer for the next until the
    // level is solved.
    if (solving_) {
        if (level_->isSolved())
            solving_ = false;
        else
            app().addTimer(kSolutionTimer, 250, &controller());
    }
    syncPlayState();
    invalidateAll();
}

void PuzzleView::drawMoveFeedback(Canvas& dc) {
    if (const auto cell = input_.arrowCell(); cell && level_)
        painter_.drawArrows(dc, level_->board(), *cell, input_.arrowFlags());
    flight_.draw(dc, painter_);
}
