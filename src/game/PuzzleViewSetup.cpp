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
constexpr int kLevelStartSound = 273;

// Arrow picture offsets from the pressed cell's centre, by direction.
constexpr std::array<Point, 8> kSquareArrowOffsets = {
    {{-5, -33}, {8, -25}, {10, -6}, {8, 3}, {-6, 7}, {-28, 4}, {-32, -6}, {-28, -25}}};
constexpr std::array<Point, 8> kTriangleArrowOffsets = {
    {{0, 0}, {0, -27}, {6, -4}, {-2, 10}, {0, 0}, {-23, 10}, {-35, -4}, {-24, -25}}};
} // namespace

int PuzzleView::startingLevel() const {
    const GameSetup& setup = GameSetup::instance();
    if (!setup.resume())
        return 0;
    // A saved level the table does not hold starts the table afresh.
    const int level = setup.resumeLevel();
    return level >= 0 && level < kLevelCount ? level : 0;
}

void PuzzleView::beginGame() {
    app().setBackgroundImage(backgroundPicture_);
    GameSetup& setup = GameSetup::instance();
    if (setup.mode() != 0) {
        currentTable_ = levelTable.data();
        nextLevel_ = startingLevel();
    } else {
        currentTable_ = customLevels_.data();
        const CustomChoice& choice = setup.customChoice();
        customLevels_[0].shape = choice.shape;
        customLevels_[0].tileSize = choice.size;
        customLevels_[0].background = choice.background;
    }
    gameInProgress_ = true;
    startLevel();
    setToolbarEnabled(false);
}

void PuzzleView::clearMoveState() {
    // Nothing of the previous level may keep ticking into this one.
    app().removeTimer(kPressTimer);
    app().removeTimer(kMoveTimer);
    stopClock();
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
    lineTargets_.fill(CellPos{});
    lineCount_ = 0;
    stepCounter_ = 0;
    movePrepared_ = false;
}

void PuzzleView::showSetupError(const char* text, const char* caption) {
    app().prompter().messageBox(nullptr, text, caption, MessageBox::Ok | MessageBox::IconError);
}

bool PuzzleView::startLevel() {
    puzzle_.reset();
    if (!currentTable_)
        return true;
    const LevelEntry& entry = currentTable_[nextLevel_];
    if (!entry.name) {
        returnToMenu();
        return true;
    }
    paused_ = false;
    solved_ = false;
    waitingForStart_ = false;
    busy_ = false;
    app().removeTimer(kFadeTimer);
    setToolbarEnabled(false);

    GameSetup& setup = GameSetup::instance();
    elapsedSeconds_ = setup.resume() ? setup.resumePlayed() : 0;
    moveCount_ = setup.resume() ? settings_.moves() : 0;
    percentCorrect_ = 0;
    boardOrigin_ = kDefaultOrigin;
    clearMoveState();

    if (entry.shape < 0 || entry.shape > 2) {
        showSetupError("Failed to create puzzle: Invalid Shape.", "Error");
        return false;
    }
    if (entry.tileSize < 0 || entry.tileSize > 4) {
        showSetupError("Failed to create puzzle: Invalid Size.", "Error");
        return false;
    }
    makeBoardSurface(entry.background);
    chooseArrows(entry.shape);
    bool created = false;
    switch (entry.shape) {
    case 2:
        created = createHexagonPuzzle(entry.tileSize);
        break;
    case 1:
        created = createSquarePuzzle(entry.tileSize);
        break;
    default:
        created = createTrianglePuzzle(entry.tileSize);
        break;
    }
    if (created) {
        puzzle_->setOrigin(boardOrigin_.x, boardOrigin_.y);
        makePreview();
        puzzle_->setAllTransparency(0.01f);
        if (setup.resume())
            restoreSavedLayout(entry.tileSize);
        else
            scrambleLeft_ = settings_.scrambleCount(entry.tileSize);
        fadeLevel_ = 0.0f;
        busy_ = true;
        app().addTimer(kFadeTimer, 25, &controller());
        if (settings_.animation())
            app().playSound(kLevelStartSound, SoundFlags::Async, muted_);
        invalidateAll();
    }
    ++nextLevel_;
    setup.setResume(false);
    return created;
}

void PuzzleView::restoreSavedLayout(int tileSize) {
    scrambleLeft_ = 0;
    const auto& saved = GameSetup::instance().resumeLayout();
    // Exactly one entry per cell, whatever the saved text held.
    std::vector<int> layout(size_t(puzzle_->columns()) * size_t(puzzle_->rows()), -1);
    if (saved)
        std::copy_n(saved->begin(), std::min(saved->size(), layout.size()), layout.begin());
    if (saved && puzzle_->restoreLayout(layout))
        return;
    // A layout that cannot be a position of this board: play the level afresh.
    scrambleLeft_ = settings_.scrambleCount(tileSize);
    elapsedSeconds_ = 0;
    moveCount_ = 0;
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
    nextLevel_ = 0;
    controller().switchTo(ScreenId::Menu);
    gameInProgress_ = false;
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
    if (currentTable_[nextLevel_].background == 0)
        hex->drawPattern(n, tileSize * 5, hexPatterns_, boardSurface_);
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
    if (currentTable_[nextLevel_].background == 0)
        square->drawPattern(n, tileSize * 5, squarePatterns_, boardSurface_);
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
    if (currentTable_[nextLevel_].background == 0)
        triangle->drawPattern(n, tileSize * 5, trianglePatterns_, triangleDownPatterns_,
                              boardSurface_);
    triangle->createTiles(n, triangleMasks_[size_t(tileSize)], boardSurface_,
                          triangleOverlays_[size_t(tileSize)]);
    return true;
}
