#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "platform/Prompter.h"
#include "puzzle/HexPuzzle.h"
#include "puzzle/TrianglePuzzle.h"
#include "store/GameSetup.h"
#include "store/Settings.h"

#include <algorithm>

namespace {
constexpr Point kDefaultOrigin{27, 78};

// Arrow picture offsets from the pressed cell's centre, by direction.
constexpr std::array<Point, 8> kSquareArrowOffsets = {
    {{-5, -33}, {8, -25}, {10, -6}, {8, 3}, {-6, 7}, {-28, 4}, {-32, -6}, {-28, -25}}};
constexpr std::array<Point, 8> kTriangleArrowOffsets = {
    {{0, 0}, {0, -27}, {6, -4}, {-2, 10}, {0, 0}, {-23, 10}, {-35, -4}, {-24, -25}}};
} // namespace

void PuzzleView::beginGame() {
    app().setBackgroundImage(backgroundPicture_);
    run_.begin(GameSetup::instance(), settings_);
    gameInProgress_ = true;
    startLevel();
    syncPlayState();
}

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
    lineAnimating_ = false;
    arrowFlags_ = {};
    arrowAnchor_ = {-1, -1};
    dragValid_ = false;
    pressCell_ = {};
    dragCell_ = {};
    lineCells_.fill(CellPos{});
    lineTiles_.fill(nullptr);
    linePos_.fill(PointF{});
    lineStep_.fill(PointF{});
    lineCount_ = 0;
    stepCounter_ = 0;
    preparedMove_.reset();
    cursor_.clear();
    keyTaken_ = false;
}

void PuzzleView::showSetupError(const char* text, const char* caption) {
    app().prompter().messageBox(nullptr, text, caption, MessageBox::Ok | MessageBox::IconError);
}

bool PuzzleView::settingUp() const {
    return fadingIn_ || (level_ && level_->phase() == Level::Phase::SettingUp);
}

bool PuzzleView::startLevel() {
    level_.reset();
    puzzle_.reset();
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
    makeBoardSurface(entry->background);
    legendMarked_ = entry->background == 0 && settings_.markColours();
    chooseArrows(entry->shape);
    bool created = false;
    switch (entry->shape) {
    case 2:
        created = createHexagonPuzzle(entry->tileSize);
        break;
    case 1:
        created = createSquarePuzzle(entry->tileSize);
        break;
    default:
        created = createTrianglePuzzle(entry->tileSize);
        break;
    }
    level_ = run_.startUpcoming(settings_, std::move(level_));
    GameSetup::instance().setResume(false);
    if (!created || !level_) {
        level_.reset();
        puzzle_.reset();
        return false;
    }
    puzzle_->setOrigin(boardOrigin_.x, boardOrigin_.y);
    makePreview();
    showLevelLayout();
    puzzle_->setAllTransparency(0.01f);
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

// The board on screen follows the rules' board tile for tile, in place: this
// runs at the end of every move and every scramble step, and allocates nothing.
void PuzzleView::showLevelLayout() {
    if (!puzzle_ || !level_)
        return;
    const Puzzle& rules = level_->board();
    if (rules.columns() != puzzle_->columns() || rules.rows() != puzzle_->rows() ||
        rules.tileCount() != puzzle_->tileCount()) {
        puzzle_->restoreLayout(level_->layout());
        return;
    }
    for (int row = 0; row < rules.rows(); ++row)
        for (int column = 0; column < rules.columns(); ++column) {
            const CellPos cell{column, row};
            const Tile* tile = rules.tileAt(cell);
            puzzle_->placeTile(tile ? puzzle_->tile(tile->homeIndex()) : nullptr, cell);
        }
}

void PuzzleView::refreshStatus() {
    if (!level_)
        return;
    shownMoves_ = level_->moveCount();
    shownPercent_ = level_->percentCorrect();
}

void PuzzleView::chooseArrows(int shape) {
    if (shape == 0) {
        arrowImages_ = &triangleArrows_;
        arrowOffsets_ = &kTriangleArrowOffsets;
    } else {
        arrowImages_ = &squareArrows_;
        arrowOffsets_ = &kSquareArrowOffsets;
    }
}

void PuzzleView::returnToMenu() {
    run_.end();
    clearMoveState();
    controller().switchTo(ScreenId::Menu);
    gameInProgress_ = false;
    syncPlayState();
}

template <class Kind> Kind* PuzzleView::constructPuzzle() {
    auto made = std::make_unique<Kind>(&app().prompter());
    Kind* kind = made.get();
    puzzle_ = std::move(made);
    puzzle_->setOrigin(boardOrigin_.x, boardOrigin_.y);
    return kind;
}

bool PuzzleView::createHexagonPuzzle(int tileSize) {
    const int n = gridParameter(2, tileSize);
    if (n == 0) {
        showSetupError("Cannot create hexagon puzzle: Invalid size.", "PuzzleView");
        return false;
    }
    HexPuzzle* hex = constructPuzzle<HexPuzzle>();
    if (run_.upcoming()->background == 0)
        hex->drawPattern(n, tileSize * 5, shownPieces(hexPatterns_, markedHexPatterns_),
                         boardSurface_);
    hex->createTiles(n, hexMasks_[size_t(tileSize)], boardSurface_, hexOverlays_[size_t(tileSize)]);
    if (tileSize == 2)
        boardOrigin_ = {boardOrigin_.x + 12, boardOrigin_.y + 8};
    else if (tileSize == 3)
        boardOrigin_ = {boardOrigin_.x + 12, boardOrigin_.y + 18};
    hex->setOrigin(boardOrigin_.x, boardOrigin_.y);
    return true;
}

bool PuzzleView::createSquarePuzzle(int tileSize) {
    const int n = gridParameter(1, tileSize);
    if (n == 0) {
        showSetupError("Cannot create square puzzle: Invalid Size.", "Error");
        return false;
    }
    Puzzle* square = constructPuzzle<Puzzle>();
    if (run_.upcoming()->background == 0)
        square->drawPattern(n, tileSize * 5, shownPieces(squarePatterns_, markedSquarePatterns_),
                            boardSurface_);
    square->createTiles(n, squareMasks_[size_t(tileSize)], boardSurface_,
                        squareOverlays_[size_t(tileSize)]);
    return true;
}

bool PuzzleView::createTrianglePuzzle(int tileSize) {
    const int n = gridParameter(0, tileSize);
    if (n == 0) {
        showSetupError("Cannot create triangle puzzle: Invalid Size.", "Puzzle View");
        return false;
    }
    TrianglePuzzle* triangle = constructPuzzle<TrianglePuzzle>();
    if (run_.upcoming()->background == 0)
        triangle->drawPattern(
            n, tileSize * 5, shownPieces(trianglePatterns_, markedTrianglePatterns_),
            shownPieces(triangleDownPatterns_, markedTriangleDownPatterns_), boardSurface_);
    triangle->createTiles(n, triangleMasks_[size_t(tileSize)], boardSurface_,
                          triangleOverlays_[size_t(tileSize)]);
    return true;
}
