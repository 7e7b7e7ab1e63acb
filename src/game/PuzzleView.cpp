#include "game/PuzzleView.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "core/Prompter.h"
#include "game/OptionsDialog.h"
#include "game/RunSettings.h"
#include "platform/Resources.h"
#include "store/GameSetup.h"
#include "store/Settings.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <climits>
#include <new>

namespace {
constexpr int kClickSound = 274;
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
    toolbar_.build(app(), muted_);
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

bool PuzzleView::activate() {
    prepare();
    if (gameInProgress_) {
        syncPlayState();
        invalidateAll();
    } else {
        beginGame();
    }
    toolbar_.setVisible(true);
    return true;
}

bool PuzzleView::deactivate() {
    toolbar_.setVisible(false);
    return true;
}

bool PuzzleView::levelInPlay() const {
    return gameInProgress_ && level_ && level_->phase() == Level::Phase::Playing &&
           !level_->isPaused() && !settingUp();
}

void PuzzleView::syncPlayState() {
    toolbar_.sync(levelInPlay(), level_ && level_->canUndo(), level_ && level_->canRedo(),
                  level_ && level_->canHint());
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
        toolbar_.showMuted(muted_);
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
