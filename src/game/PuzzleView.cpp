#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "core/Prompter.h"
#include "game/OptionsDialog.h"
#include "game/RunSettings.h"
#include "platform/Resources.h"
#include "store/GameSetup.h"
#include "store/SavedGameText.h"
#include "store/Settings.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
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
    1232, {496, 336, 525, 365}, {2, 2, 29, 29}, "Leave this game (Ctrl+Q or Esc)"};
constexpr ToolbarButtonSpec kHelpSpec{
    1228, {389, 383, 416, 410}, {2, 2, 27, 27}, "Show the help screen (F1)"};
constexpr ToolbarButtonSpec kOptionsSpec{
    1229, {403, 411, 430, 438}, {2, 2, 27, 27}, "Display game options (O)"};
constexpr ToolbarButtonSpec kPauseSpec{
    1231, {422, 366, 464, 408}, {2, 2, 42, 42}, "Pause the game (P)"};
constexpr ToolbarButtonSpec kMuteSpec{
    1230, {435, 415, 462, 442}, {2, 2, 27, 27}, "Toggle muting of sound effects (M)"};
// They sit in the ring round pause; the art's hollows are painted at the same places.
constexpr ToolbarButtonSpec kUndoSpec{1233, {463, 402, 490, 429}, {2, 2, 27, 27}, "Undo (Ctrl+Z)"};
constexpr ToolbarButtonSpec kRedoSpec{
    1234, {472, 372, 499, 399}, {2, 2, 27, 27}, "Redo (Ctrl+Shift+Z or Ctrl+Y)"};
constexpr ToolbarButtonSpec kHintSpec{1235, {392, 352, 419, 379}, {2, 2, 27, 27}, "Hint (H)"};
constexpr ToolbarButtonSpec kSolutionSpec{
    1236, {418, 333, 445, 360}, {2, 2, 27, 27}, "Show the solution (S)"};
// Faces by state: disabled, normal, pressed.
constexpr int kUndoFaces[3] = {316, 318, 317};
constexpr int kRedoFaces[3] = {319, 321, 320};
constexpr int kHintFaces[3] = {360, 362, 361};
constexpr int kSolutionFaces[3] = {363, 365, 364};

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
    muted_ = settings_.muteSoundEffects();
    clientRect_ = {0, 0, app.clientWidth(), app.clientHeight()};
    watchKeysDuringSolution();
}

// The toolbar and the board's pictures, masks and pieces wait until a game is
// first shown: the intro needs none of them.
void PuzzleView::prepare() {
    if (prepared_)
        return;
    prepared_ = true;
    loadToolbarImages();
    buildToolbar();
    backgroundPicture_ = Resources::picture("JPEG", 278);
    loadGraphics();
    // The first level's sounds load while it fades in and scrambles.
    if (!muted_) {
        app().prepareSound(kLevelStartSound);
        app().prepareSound(kMoveSound);
    }
}

PuzzleView::~PuzzleView() {
    for (int id : {kFadeTimer, kPressTimer, kMoveTimer, kClockTimer, kHintTimer, kSolutionTimer})
        app().removeTimer(id);
}

void PuzzleView::loadToolbarImages() {
    loadButtonFaces(soundOffImages_, 259, 261, 260);
    loadButtonFaces(soundOnImages_, 271, 255, 272);
    loadButtonFaces(optionsImages_, 262, 264, 263);
    loadButtonFaces(pauseImages_, 265, 267, 266);
    loadButtonFaces(helpImages_, 256, 258, 257);
    loadButtonFaces(leaveImages_, 268, 270, 269);
    loadButtonFaces(undoImages_, kUndoFaces[0], kUndoFaces[1], kUndoFaces[2]);
    loadButtonFaces(redoImages_, kRedoFaces[0], kRedoFaces[1], kRedoFaces[2]);
    loadButtonFaces(hintImages_, kHintFaces[0], kHintFaces[1], kHintFaces[2]);
    loadButtonFaces(solutionImages_, kSolutionFaces[0], kSolutionFaces[1], kSolutionFaces[2]);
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
    build(undoButton_, kUndoSpec, undoImages_);
    build(redoButton_, kRedoSpec, redoImages_);
    build(hintButton_, kHintSpec, hintImages_);
    build(solutionButton_, kSolutionSpec, solutionImages_);
    // Toggled means sound on: the speaker face.
    muteButton_.createToggle(app(), kMuteSpec.rect, kMuteSpec.commandId, &soundOffImages_,
                             &soundOnImages_, !muted_, ellipseRegion(kMuteSpec.ellipse));
    muteButton_.setTooltip(QString::fromLatin1(kMuteSpec.tooltip));
}

// Any key stops the solution being shown, and does nothing else. Qt asks
// about a key (ShortcutOverride) before it delivers it, so the key that stopped
// the solution still arrives as a press: that press, its repeats and, for a
// held modifier, the keys pressed with it are swallowed until it is let go.
class PuzzleView::SolutionKeyStop : public QObject {
  public:
    explicit SolutionKeyStop(PuzzleView& view) : view_(view) {}
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride &&
            type != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (type == QEvent::KeyRelease) {
            if (key.key() == stoppingKey_ && !key.isAutoRepeat())
                stoppingKey_ = 0;
            return false;
        }
        if (view_.solving_) {
            view_.stopSolution();
            view_.finishMove();
            stoppingKey_ = key.key();
        } else if (!stillStopping(key.key())) {
            return false;
        }
        event->accept();
        return true;
    }

  private:
    bool stillStopping(int key) const {
        if (stoppingKey_ == 0)
            return false;
        return key == stoppingKey_ || isModifier(stoppingKey_);
    }
    static bool isModifier(int key) {
        return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
               key == Qt::Key_Meta;
    }

    PuzzleView& view_;
    int stoppingKey_ = 0;
};

// The toolbar's keys come through onKeyDown like every other key: a shortcut
// would need the window to be active, which without a window manager it is
// not once a dialog has closed.
void PuzzleView::watchKeysDuringSolution() {
    if (!app().window())
        return;
    solutionKeyStop_ = std::make_unique<SolutionKeyStop>(*this);
    app().window()->installEventFilter(solutionKeyStop_.get());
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
    case kUndoCommand:
        return undoButton_;
    case kRedoCommand:
        return redoButton_;
    case kHintCommand:
        return hintButton_;
    case kSolutionCommand:
        return solutionButton_;
    default:
        return leaveButton_;
    }
}

void PuzzleView::setToolbarEnabled(bool on) {
    for (ShapedButton* button : toolbarInEnableOrder())
        button->setEnabled(on);
    undoButton_.setEnabled(on && level_ && level_->canUndo());
    redoButton_.setEnabled(on && level_ && level_->canRedo());
    hintButton_.setEnabled(on && level_ && level_->canHint());
    solutionButton_.setEnabled(on && level_ && level_->canHint());
}

void PuzzleView::setToolbarVisible(bool on) {
    for (ShapedButton* button : toolbarInEnableOrder())
        button->setVisible(on);
    undoButton_.setVisible(on);
    redoButton_.setVisible(on);
    hintButton_.setVisible(on);
    solutionButton_.setVisible(on);
}

bool PuzzleView::activate() {
    prepare();
    if (gameInProgress_) {
        syncPlayState();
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

bool PuzzleView::levelInPlay() const {
    return gameInProgress_ && level_ && level_->phase() == Level::Phase::Playing &&
           !level_->isPaused() && !settingUp();
}

void PuzzleView::syncPlayState() {
    setToolbarEnabled(levelInPlay());
    syncClock();
}

void PuzzleView::syncClock() {
    const bool run = levelInPlay() && !clockHeld_;
    if (run && !clockRunning())
        app().addTimer(kClockTimer, 1000, &controller());
    else if (!run && clockRunning())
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
        if (level_)
            level_->tickClock();
        invalidateAll();
        return true;
    case kHintTimer:
        hideHint();
        return true;
    case kSolutionTimer:
        app().removeTimer(kSolutionTimer);
        playNextSolutionMove();
        return true;
    default:
        return false;
    }
}

void PuzzleView::setPaused(bool on) {
    if (!level_)
        return;
    if (on)
        finishMove();
    level_->setPaused(on);
    syncPlayState();
    // The whole screen: the pause picture covers only part of the board.
    invalidateAll();
}

bool PuzzleView::showOptions() {
    OptionsDialog dialog(settings_, app().window());
    return app().prompter().execDialog(dialog) == QDialog::Accepted;
}

bool PuzzleView::onCommand(int id, int, std::intptr_t) {
    if (isPaused())
        return false;
    // The toolbar's commands act on a level in play; a move in flight lands first.
    if (id != kLeaveCommand && id != kMuteCommand && !levelInPlay())
        return false;
    if (id != kMuteCommand) {
        stopSolution();
        putTileBackAtOnce();
    }
    if (id == kUndoCommand || id == kRedoCommand) {
        stepThroughHistory(id);
        return true;
    }
    if (id == kHintCommand) {
        askAndShowHint();
        return true;
    }
    app().playSound(kClickSound, SoundFlags::Async, muted_);
    switch (id) {
    case kHelpCommand:
        finishMove();
        controller().switchTo(ScreenId::Help);
        break;
    case kOptionsCommand: {
        finishMove();
        ClockHold hold(*this);
        showOptions();
        break;
    }
    case kMuteCommand:
        muted_ = !muted_;
        // A click has turned the button already; a key has not.
        muteButton_.setToggled(!muted_);
        break;
    case kPauseCommand:
        finishMove();
        if (levelInPlay())
            setPaused(true);
        break;
    case kLeaveCommand:
        if (onClose())
            returnToMenu();
        break;
    case kSolutionCommand:
        askAndShowSolution();
        break;
    default:
        break;
    }
    return true;
}

// An undo or redo travels the same road as a move: a reversal undoes itself.
void PuzzleView::stepThroughHistory(int commandId) {
    finishMove();
    if (!level_)
        return;
    const std::optional<Move> move = commandId == kUndoCommand ? level_->undo() : level_->redo();
    if (move)
        animateMove(*move);
}

bool PuzzleView::onClose() {
    if (!gameInProgress_)
        return true;
    stopSolution();
    finishMove();
    ClockHold hold(*this);
    Prompter& prompter = app().prompter();
    const unsigned question = MessageBox::YesNo | MessageBox::IconQuestion;
    if (prompter.centredMessageBox(app().window(), "Are you sure you want to quit zelvo?",
                                   "Quit zelvo?", question) != MessageBox::IdYes)
        return false;
    if (!run_.isLevelTable() || !level_)
        return true;
    if (prompter.centredMessageBox(app().window(), "Save your progress before exiting?",
                                   "Save game?", question) != MessageBox::IdYes)
        return true;
    const char* unsaved = saveGame();
    if (!unsaved)
        return true;
    return prompter.centredMessageBox(app().window(), unsaved, "Can not save.  Exit anyway?",
                                      question) == MessageBox::IdYes;
}

const char* PuzzleView::saveGame() {
    try {
        if (RunSettings::save(run_.savedPosition(*level_), settings_))
            return nullptr;
    } catch (const std::bad_alloc&) {
        return "There is not enough memory to save your game.  You may try to save your game "
               "again after you close any other applications you may have open.  Do you still "
               "wish to exit your game?";
    }
    // The game would be lost on the way out: the player decides.
    return "zelvo could not write your saved game.  Do you still wish to exit your game?";
}
