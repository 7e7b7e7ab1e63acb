#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "game/OptionsDialog.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "store/GameSetup.h"
#include "store/SavedGameText.h"
#include "store/Settings.h"

#include <QDialog>
#include <QRegion>
#include <climits>
#include <new>

namespace {
constexpr int kClickSound = 274;

struct ToolbarButtonSpec {
    int commandId;
    Rect rect;
    Rect ellipse;
    const char* tooltip;
};

constexpr ToolbarButtonSpec kLeaveSpec{
    1232, {496, 336, 525, 365}, {2, 2, 29, 29}, "Leave this game"};
constexpr ToolbarButtonSpec kHelpSpec{
    1228, {389, 383, 416, 410}, {2, 2, 27, 27}, "Show the help screen"};
constexpr ToolbarButtonSpec kOptionsSpec{
    1229, {403, 411, 430, 438}, {2, 2, 27, 27}, "Display game options"};
constexpr ToolbarButtonSpec kPauseSpec{
    1231, {422, 366, 464, 408}, {2, 2, 42, 42}, "Pause the game"};
constexpr ToolbarButtonSpec kMuteSpec{
    1230, {435, 415, 462, 442}, {2, 2, 27, 27}, "Toggle muting of sound effects"};

QRegion ellipseRegion(const Rect& r) {
    return QRegion(r.left, r.top, r.width(), r.height(), QRegion::Ellipse);
}

void loadButtonFaces(ButtonImageSet& set, int disabled, int normal, int pressed) {
    set[ButtonState::Disabled] = Resources::picture("GIF", disabled);
    set[ButtonState::Normal] = Resources::picture("GIF", normal);
    set[ButtonState::Pressed] = Resources::picture("GIF", pressed);
}
} // namespace

PuzzleView::PuzzleView(ScreenController& controller, GameApp& app)
    : Screen(ScreenId::Game, controller, app), settings_(app.settings()) {
    backgroundPicture_ = Resources::picture("JPEG", 278);
    muted_ = settings_.muteSoundEffects();
    clientRect_ = {0, 0, app.clientWidth(), app.clientHeight()};
    loadGraphics();
    boardSurface_ = Surface(kBoardSize, kBoardSize);
    loadToolbarImages();
    buildToolbar();
}

PuzzleView::~PuzzleView() {
    for (int id : {kFadeTimer, kPressTimer, kMoveTimer, kClockTimer})
        app().removeTimer(id);
}

void PuzzleView::loadToolbarImages() {
    loadButtonFaces(soundOffImages_, 259, 261, 260);
    loadButtonFaces(soundOnImages_, 271, 255, 272);
    loadButtonFaces(optionsImages_, 262, 264, 263);
    loadButtonFaces(pauseImages_, 265, 267, 266);
    loadButtonFaces(helpImages_, 256, 258, 257);
    loadButtonFaces(leaveImages_, 268, 270, 269);
}

void PuzzleView::buildToolbar() {
    const auto build = [this](ShapedButton& button, const ToolbarButtonSpec& layout,
                              const ButtonImageSet& images) {
        button.create(app(), layout.rect, layout.commandId, &images, ellipseRegion(layout.ellipse));
        button.setTooltip(QString::fromLatin1(layout.tooltip));
    };
    build(leaveButton_, kLeaveSpec, leaveImages_);
    build(helpButton_, kHelpSpec, helpImages_);
    build(optionsButton_, kOptionsSpec, optionsImages_);
    build(pauseButton_, kPauseSpec, pauseImages_);
    // Toggled means sound on: the speaker face.
    muteButton_.createToggle(app(), kMuteSpec.rect, kMuteSpec.commandId, &soundOffImages_,
                             &soundOnImages_, !muted_, ellipseRegion(kMuteSpec.ellipse));
    muteButton_.setTooltip(QString::fromLatin1(kMuteSpec.tooltip));
}

std::array<ShapedButton*, 5> PuzzleView::toolbarInEnableOrder() {
    return {&muteButton_, &helpButton_, &pauseButton_, &leaveButton_, &optionsButton_};
}

const ShapedButton& PuzzleView::toolbarButton(int commandId) const {
    switch (commandId) {
    case kHelpCommand:
        return helpButton_;
    case kOptionsCommand:
        return optionsButton_;
    case kPauseCommand:
        return pauseButton_;
    case kMuteCommand:
        return muteButton_;
    default:
        return leaveButton_;
    }
}

void PuzzleView::setToolbarEnabled(bool on) {
    for (ShapedButton* button : toolbarInEnableOrder())
        button->setEnabled(on);
}

void PuzzleView::setToolbarVisible(bool on) {
    for (ShapedButton* button : toolbarInEnableOrder())
        button->setVisible(on);
}

bool PuzzleView::activate() {
    if (gameInProgress_) {
        setToolbarEnabled(!busy_);
        invalidateAll();
    } else {
        beginGame();
    }
    setToolbarVisible(true);
    return true;
}

bool PuzzleView::deactivate() {
    setToolbarVisible(false);
    return true;
}

void PuzzleView::startClock() {
    app().addTimer(kClockTimer, 1000, &controller());
}

void PuzzleView::stopClock() {
    app().removeTimer(kClockTimer);
}

bool PuzzleView::clockRunning() const {
    return app().isTimerBound(kClockTimer);
}

void PuzzleView::invalidateAll() {
    app().invalidate(&clientRect_);
}

void PuzzleView::invalidateBoard() {
    const Rect board{boardOrigin_.x, boardOrigin_.y, boardOrigin_.x + kBoardSize,
                     boardOrigin_.y + kBoardSize};
    app().invalidate(&board);
}

bool PuzzleView::onTimer(int timerId, std::intptr_t) {
    switch (timerId) {
    case kFadeTimer:
        fadeInTick();
        return true;
    case kPressTimer:
        fadeTick();
        return true;
    case kMoveTimer:
        animationTick();
        return true;
    case kClockTimer:
        // A tampered saved time must not overflow.
        if (elapsedSeconds_ < INT_MAX)
            ++elapsedSeconds_;
        invalidateAll();
        return true;
    default:
        return false;
    }
}

void PuzzleView::setPaused(bool on) {
    paused_ = on;
    setToolbarEnabled(!on);
    if (on) {
        stopClock();
        drawCentred(app().windowDC(), pausePicture_);
    } else {
        invalidateAll();
        startClock();
    }
}

bool PuzzleView::showOptions() {
    OptionsDialog dialog(settings_, app().window());
    return app().prompter().execDialog(dialog) == QDialog::Accepted;
}

bool PuzzleView::onCommand(int id, int, std::intptr_t) {
    if (paused_)
        return false;
    app().playSound(kClickSound, SoundFlags::Async, muted_);
    switch (id) {
    case kHelpCommand:
        controller().switchTo(ScreenId::Help);
        break;
    case kOptionsCommand:
        stopClock();
        showOptions();
        startClock();
        break;
    case kMuteCommand:
        muted_ = !muted_;
        break;
    case kPauseCommand:
        setPaused(true);
        break;
    case kLeaveCommand:
        if (onClose())
            returnToMenu();
        break;
    default:
        break;
    }
    return true;
}

bool PuzzleView::onClose() {
    // Only a clock that was running comes back on No: a board still being
    // scrambled or already solved keeps its clock stopped.
    const bool resumeClock = clockRunning() && !paused_ && !waitingForStart_;
    if (!paused_ && !waitingForStart_)
        stopClock();
    Prompter& prompter = app().prompter();
    const unsigned question = MessageBox::YesNo | MessageBox::IconQuestion;
    if (prompter.centredMessageBox(app().window(), "Are you sure you want to quit zelvo?",
                                   "Quit zelvo?", question) != MessageBox::IdYes) {
        if (resumeClock)
            startClock();
        return false;
    }
    if (GameSetup::instance().mode() == 0 || !puzzle_)
        return true;
    if (prompter.centredMessageBox(app().window(), "Save your progress before exiting?",
                                   "Save game?", question) != MessageBox::IdYes)
        return true;
    if (saveGame())
        return true;
    if (prompter.centredMessageBox(
            app().window(),
            "There is not enough memory to save your game.  You may try to save your game "
            "again after you close any other applications you may have open.  Do you still "
            "wish to exit your game?",
            "Can not save.  Exit anyway?", question) == MessageBox::IdYes)
        return true;
    if (resumeClock)
        startClock();
    return false;
}

std::vector<int> PuzzleView::layoutForSave() const {
    std::vector<int> layout(size_t(puzzle_->columns()) * size_t(puzzle_->rows()), -1);
    puzzle_->exportLayout(layout.data(), int(layout.size()));
    // A move still in flight is saved as made: its tiles stand at their targets.
    if (lineAnimating_) {
        for (int j = 0; j < lineCount_; ++j) {
            const CellPos cell = lineTargets_[size_t(j)];
            if (lineTiles_[size_t(j)] && cell.column >= 0 && cell.column < puzzle_->columns() &&
                cell.row >= 0 && cell.row < puzzle_->rows())
                layout[size_t(cell.row * puzzle_->columns() + cell.column)] =
                    lineTiles_[size_t(j)]->homeIndex();
        }
    }
    return layout;
}

bool PuzzleView::saveGame() {
    std::vector<int> layout;
    try {
        layout = layoutForSave();
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::string text = SavedGameText::joinIntegers(layout);
    const int moves = lineAnimating_ && moveCount_ < INT_MAX ? moveCount_ + 1 : moveCount_;
    settings_.setSavedGame(text.c_str());
    settings_.setPlayed(elapsedSeconds_);
    settings_.setLevel(nextLevel_ - 1);
    settings_.setMoves(moves);
    settings_.save();
    return true;
}
