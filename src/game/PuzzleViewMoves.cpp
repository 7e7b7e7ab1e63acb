#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "platform/GameRandom.h"
#include "store/Settings.h"

#include <climits>

namespace {
constexpr int kMoveSound = 275;
constexpr float kDimmed = 0.4f;
constexpr float kFadeInStep = 0.01f;
constexpr float kPressStep = 0.025f;
constexpr float kQuickPressStep = 0.6f;
constexpr int kAnimatedSteps = 20;
constexpr int kQuickSteps = 8;
constexpr int kHexagon = 2;
} // namespace

BoardPoint PuzzleView::toBoardPoint(unsigned x, unsigned y) const {
    const int wx = int(x);
    const int wy = int(y);
    BoardPoint p{wx - boardOrigin_.x, 0};
    const LevelEntry* entry = currentEntry();
    if (entry && entry->shape == kHexagon) {
        const int h = puzzle_->cellSize().second;
        p.y = h * ((puzzle_->rows() + 1) / 2) + boardOrigin_.y - wy;
    } else {
        p.y = boardOrigin_.y + kBoardSize - wy;
    }
    return p;
}

bool PuzzleView::acceptsPlay() const {
    return !busy_ && !paused_ && !solved_ && !waitingForStart_;
}

int PuzzleView::animationSteps() const {
    return settings_.animation() ? kAnimatedSteps : kQuickSteps;
}

void PuzzleView::fadeInTick() {
    // Only a board being prepared listens to this timer.
    if (!puzzle_ || !busy_ || lineAnimating_)
        return;
    if (fadeLevel_ < 1.0f) {
        fadeLevel_ += settings_.animation() ? kFadeInStep : 1.0f;
        if (fadeLevel_ >= 1.0f)
            fadeLevel_ = 1.0f;
        puzzle_->setAllTransparency(fadeLevel_);
    } else if (scrambleLeft_ > 0) {
        makeRandomMove();
        --scrambleLeft_;
    } else {
        waitingForStart_ = true;
        app().removeTimer(kFadeTimer);
        fadeLevel_ = 1.0f;
        busy_ = false;
        puzzle_->checkSolved(&percentCorrect_);
    }
    invalidateBoard();
}

void PuzzleView::makeRandomMove() {
    if (puzzle_->columns() <= 0 || puzzle_->rows() <= 0)
        return;
    GameRandom& random = GameRandom::shared();
    const int first = random.next() % 8;
    const CellPos cell{random.next() % puzzle_->columns(), random.next() % puzzle_->rows()};
    const NeighbourFlags flags = puzzle_->getNeighbours(cell);
    Direction direction = Directions::None;
    for (int k = 1; k < 8; ++k) {
        const int candidate = (first + k) % 8;
        if (flags[size_t(candidate)] != 0) {
            direction = candidate;
            break;
        }
    }
    if (direction == Directions::None)
        return;
    if (!puzzle_->getLine(cell, direction, lineCells_, lineCount_))
        return;
    const int n = lineCount_;
    for (int j = 0; j < n; ++j) {
        lineTiles_[size_t(j)] = puzzle_->tileAt(lineCells_[size_t(j)]);
        puzzle_->placeTile(nullptr, lineCells_[size_t(j)]);
    }
    for (int j = 0; j < n; ++j) {
        lineTargets_[size_t(j)] = lineCells_[size_t(n - 1 - j)];
        puzzle_->placeTile(lineTiles_[size_t(j)], lineTargets_[size_t(j)]);
    }
}

void PuzzleView::startFade(float animatedStep, float quickStep) {
    fadeStep_ = settings_.animation() ? animatedStep : quickStep;
    if (!fading_) {
        fading_ = true;
        app().addTimer(kPressTimer, 25, &controller());
    }
}

bool PuzzleView::onMouseDown(unsigned, unsigned x, unsigned y) {
    if (!acceptsPlay()) {
        // A drag that outlasts this refused press must not move the line of an older one.
        pressCell_ = CellPos{};
        return false;
    }
    dragValid_ = false;
    arrowAnchor_ = {-1, -1};
    if (!puzzle_)
        return false;
    pressCell_ = puzzle_->cellAtPoint(toBoardPoint(x, y));
    if (puzzle_->tileAt(pressCell_)) {
        arrowAnchor_ = puzzle_->cellCentre(pressCell_);
        arrowFlags_ = puzzle_->getNeighbours(pressCell_);
        startFade(-kPressStep, -kQuickPressStep);
    } else {
        startFade(kPressStep, kQuickPressStep);
    }
    return false;
}

bool PuzzleView::onMouseDrag(unsigned, unsigned x, unsigned y) {
    if (!acceptsPlay())
        return false;
    dragValid_ = false;
    if (!puzzle_)
        return false;
    dragCell_ = puzzle_->cellAtPoint(toBoardPoint(x, y));
    dragValid_ = puzzle_->tileAt(dragCell_) != nullptr;
    if (!fading_)
        fadeTick();
    return true;
}

void PuzzleView::fadeTick() {
    if (!puzzle_)
        return;
    if (fading_) {
        fadeLevel_ += fadeStep_;
        if (fadeLevel_ <= kDimmed || fadeLevel_ >= 1.0f) {
            app().removeTimer(kPressTimer);
            fading_ = false;
            fadeLevel_ = fadeLevel_ <= kDimmed ? kDimmed : 1.0f;
        }
    }
    puzzle_->setAllTransparency(fadeLevel_);
    movePrepared_ = false;
    if (dragValid_ && !busy_) {
        const Direction d = puzzle_->directionBetween(pressCell_, dragCell_);
        if (d != Directions::None && puzzle_->getLine(pressCell_, d, lineCells_, lineCount_)) {
            for (int j = 0; j < lineCount_; ++j)
                puzzle_->setTransparency(1.0f, lineCells_[size_t(j)]);
            movePrepared_ = true;
        }
    }
    invalidateAll();
}

bool PuzzleView::onMouseUp(unsigned, unsigned x, unsigned y) {
    if (paused_ || solved_ || waitingForStart_) {
        overlayClick(x, y);
        return false;
    }
    dragValid_ = false;
    arrowAnchor_ = {-1, -1};
    if (busy_ || !puzzle_)
        return false;
    if (movePrepared_) {
        startMove();
        return true;
    }
    startFade(kPressStep, kQuickPressStep);
    return true;
}

void PuzzleView::startMove() {
    const int steps = animationSteps();
    if (!settings_.animation())
        puzzle_->setAllTransparency(1.0f);
    const int n = lineCount_;
    for (int j = 0; j < n; ++j) {
        const CellPos cell = lineCells_[size_t(j)];
        lineTiles_[size_t(j)] = puzzle_->tileAt(cell);
        const Point corner = puzzle_->cellCorner(cell);
        linePos_[size_t(j)] = {float(corner.x), float(corner.y)};
        puzzle_->placeTile(nullptr, cell);
    }
    for (int j = 0; j < n; ++j) {
        const size_t from = size_t(j);
        const size_t to = size_t(n - 1 - j);
        lineTargets_[from] = lineCells_[to];
        lineStep_[from] = {(linePos_[to].x - linePos_[from].x) / float(steps),
                           (linePos_[to].y - linePos_[from].y) / float(steps)};
    }
    app().playSound(kMoveSound, SoundFlags::Async, muted_);
    busy_ = true;
    movePrepared_ = false;
    stepCounter_ = 0;
    lineAnimating_ = true;
    app().addTimer(kMoveTimer, 20, &controller());
}

void PuzzleView::animationTick() {
    if (!lineAnimating_ || !puzzle_)
        return;
    const int steps = animationSteps();
    for (int j = 0; j < lineCount_; ++j) {
        linePos_[size_t(j)].x += lineStep_[size_t(j)].x;
        linePos_[size_t(j)].y += lineStep_[size_t(j)].y;
    }
    ++stepCounter_;
    if (stepCounter_ < steps) {
        invalidateAll();
        return;
    }
    app().removeTimer(kMoveTimer);
    if (moveCount_ < INT_MAX)
        ++moveCount_;
    lineAnimating_ = false;
    busy_ = false;
    for (int j = 0; j < lineCount_; ++j)
        puzzle_->placeTile(lineTiles_[size_t(j)], lineTargets_[size_t(j)]);
    if (fading_) {
        app().removeTimer(kPressTimer);
        fading_ = false;
    }
    fadeLevel_ = 1.0f;
    puzzle_->setAllTransparency(1.0f);
    solved_ = puzzle_->checkSolved(&percentCorrect_);
    if (solved_) {
        stopClock();
        setToolbarEnabled(false);
    }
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
        for (int j = 0; j < lineCount_; ++j) {
            if (lineTiles_[size_t(j)])
                lineTiles_[size_t(j)]->drawFloat(dc, linePos_[size_t(j)].x, linePos_[size_t(j)].y,
                                                 1.0f);
        }
    }
}
