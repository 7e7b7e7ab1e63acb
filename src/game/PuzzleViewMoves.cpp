#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "store/Settings.h"

#include <utility>

namespace {
constexpr float kDimmed = 0.4f;
constexpr float kFadeInStep = 0.01f;
constexpr float kPressStep = 0.025f;
constexpr float kQuickPressStep = 0.6f;
constexpr int kAnimatedSteps = 20;
constexpr int kQuickSteps = 8;
} // namespace

// Pixel rows count up from the board's bottom row, as the board's hit test takes them.
BoardPoint PuzzleView::toBoardPoint(unsigned x, unsigned y) const {
    if (!level_)
        return {};
    return {int(x) - boardOrigin_.x, boardOrigin_.y + level_->board().drawnHeight() - 1 - int(y)};
}

CellPos PuzzleView::cellAtWindowPoint(unsigned x, unsigned y) const {
    return level_ ? level_->board().cellAtPoint(toBoardPoint(x, y)) : CellPos{};
}

Point PuzzleView::cellCentre(CellPos cell) const {
    return level_ ? painter_.cellCentre(level_->board(), cell) : Point{};
}

bool PuzzleView::acceptsPlay() const {
    return levelInPlay() && !lineAnimating_;
}

int PuzzleView::animationSteps() const {
    return settings_.animation() ? kAnimatedSteps : kQuickSteps;
}

void PuzzleView::fadeInTick() {
    // Only a board being prepared listens to this timer.
    if (!level_ || !settingUp())
        return;
    if (fadeLevel_ < 1.0f) {
        fadeLevel_ += settings_.animation() ? kFadeInStep : 1.0f;
        if (fadeLevel_ >= 1.0f)
            fadeLevel_ = 1.0f;
        painter_.setAllTransparency(fadeLevel_);
    } else if (level_->phase() == Level::Phase::SettingUp) {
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
    dropKeySelection();
    // A drag that outlasts a refused press must not move the line of an older one.
    pressCell_ = CellPos{};
    preparedMove_.reset();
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
    dragValid_ = false;
    arrowAnchor_ = {-1, -1};
    const CellPos cell = cellAtWindowPoint(x, y);
    const Puzzle& board = level_->board();
    if (board.tileAt(cell)) {
        pressCell_ = cell;
        arrowAnchor_ = cellCentre(cell);
        arrowFlags_ = board.getNeighbours(cell);
        startFade(-kPressStep, -kQuickPressStep);
    } else {
        startFade(kPressStep, kQuickPressStep);
    }
    return false;
}

bool PuzzleView::onMouseDrag(unsigned, unsigned x, unsigned y) {
    if (!acceptsPlay())
        return false;
    dragCell_ = cellAtWindowPoint(x, y);
    // Only a press on a tile chooses a line.
    const Puzzle& board = level_->board();
    dragValid_ = board.tileAt(pressCell_) && board.tileAt(dragCell_);
    if (!fading_)
        fadeTick();
    return true;
}

void PuzzleView::fadeTick() {
    if (!level_)
        return;
    if (fading_) {
        fadeLevel_ += fadeStep_;
        if (fadeLevel_ <= kDimmed || fadeLevel_ >= 1.0f) {
            app().removeTimer(kPressTimer);
            fading_ = false;
            fadeLevel_ = fadeLevel_ <= kDimmed ? kDimmed : 1.0f;
        }
    }
    painter_.setAllTransparency(fadeLevel_);
    preparedMove_.reset();
    if (dragValid_ && acceptsPlay()) {
        preparedMove_ = level_->moveBetween(pressCell_, dragCell_);
        if (preparedMove_) {
            lineCount_ = level_->lineOf(*preparedMove_, lineCells_);
            for (int j = 0; j < lineCount_; ++j)
                painter_.setTransparency(1.0f, lineCells_[size_t(j)]);
        }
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
    dragValid_ = false;
    arrowAnchor_ = {-1, -1};
    if (!acceptsPlay())
        return false;
    if (preparedMove_) {
        const Move move = *preparedMove_;
        preparedMove_.reset();
        if (level_->play(move))
            animateMove(move);
        return true;
    }
    startFade(kPressStep, kQuickPressStep);
    return true;
}

// The rules have made the move already: the tile that now stands in the
// mirrored cell of the line travels there from its old cell, over the emptied line.
void PuzzleView::animateMove(const Move& move) {
    const int steps = animationSteps();
    if (!settings_.animation())
        painter_.setAllTransparency(1.0f);
    lineCount_ = level_->lineOf(move, lineCells_);
    const int n = lineCount_;
    const Puzzle& board = level_->board();
    for (int j = 0; j < n; ++j) {
        const size_t from = size_t(j);
        const size_t to = size_t(n - 1 - j);
        const Tile* tile = board.tileAt(lineCells_[to]);
        lineTiles_[from] = tile ? tile->homeIndex() : -1;
        const Point start = painter_.cellCorner(board, lineCells_[from]);
        const Point end = painter_.cellCorner(board, lineCells_[to]);
        linePos_[from] = {float(start.x), float(start.y)};
        lineStep_[from] = {(float(end.x) - float(start.x)) / float(steps),
                           (float(end.y) - float(start.y)) / float(steps)};
    }
    painter_.hideCells(std::span<const CellPos>(lineCells_.data(), size_t(n)));
    app().playSound(kMoveSound, SoundFlags::Async, muted_);
    stepCounter_ = 0;
    lineAnimating_ = true;
    app().addTimer(kMoveTimer, 20, &controller());
    syncPlayState();
}

void PuzzleView::animationTick() {
    if (!lineAnimating_ || !level_)
        return;
    for (int j = 0; j < lineCount_; ++j) {
        linePos_[size_t(j)].x += lineStep_[size_t(j)].x;
        linePos_[size_t(j)].y += lineStep_[size_t(j)].y;
    }
    if (++stepCounter_ < animationSteps()) {
        invalidateAll();
        return;
    }
    finishMove();
}

// Sets the move in flight down at once, where the rules already have it.
void PuzzleView::finishMove() {
    if (!lineAnimating_)
        return;
    app().removeTimer(kMoveTimer);
    lineAnimating_ = false;
    lineTiles_.fill(-1);
    painter_.showAllCells();
    endFade();
    hintLit_ = false;
    app().removeTimer(kHintTimer);
    refreshStatus();
    if (level_->isSolved())
        recordSolve();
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
    if (arrowAnchor_ != Point{-1, -1} && arrowOffsets_) {
        for (size_t i = 0; i < 8; ++i) {
            const Picture& arrow = (*arrowImages_)[i];
            if (arrowFlags_[i] == 0 || arrow.isEmpty())
                continue;
            arrow.drawAt(dc, arrowAnchor_.x + (*arrowOffsets_)[i].x,
                         arrowAnchor_.y + (*arrowOffsets_)[i].y);
        }
    }
    if (lineAnimating_) {
        for (int j = 0; j < lineCount_; ++j)
            painter_.drawTile(dc, lineTiles_[size_t(j)], linePos_[size_t(j)]);
    }
}
