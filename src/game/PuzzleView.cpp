#include "game/PuzzleView.h"

#include "app/EventListener.h"
#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "core/Prompter.h"
#include "game/KeptRun.h"
#include "game/OptionsDialog.h"
#include "game/PictureLibrary.h"
#include "game/RunSettings.h"
#include "game/SolveLog.h"
#include "platform/Resources.h"
#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "play/Records.h"
#include "store/KeptGameStore.h"
#include "store/Settings.h"

#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <climits>
#include <new>
#include <utility>

namespace {
constexpr int kClickSound = 274;

constexpr Point kDefaultOrigin{27, 78};

constexpr float kDimmed = 0.4f;
constexpr float kFadeInStep = 0.01f;
constexpr float kPressStep = 0.025f;
constexpr float kQuickPressStep = 0.6f;
constexpr int kAnimatedSteps = 20;
constexpr int kQuickSteps = 8;

struct ToolbarKey {
    unsigned key;
    unsigned keys; // the modifiers that must be held, exactly
    int commandId;
};

constexpr std::array<ToolbarKey, 12> kToolbarKeys{{
    {'P', 0, PuzzleView::kPauseCommand},
    {'M', 0, PuzzleView::kMuteCommand},
    {VirtualKey::F1, 0, PuzzleView::kHelpCommand},
    {'O', 0, PuzzleView::kOptionsCommand},
    {'H', 0, PuzzleView::kHintCommand},
    {'S', 0, PuzzleView::kSolutionCommand},
    {'Z', MouseKeys::Control, PuzzleView::kUndoCommand},
    {'Z', MouseKeys::Control | MouseKeys::Shift, PuzzleView::kRedoCommand},
    {'Y', MouseKeys::Control, PuzzleView::kRedoCommand},
    {'Q', MouseKeys::Control, PuzzleView::kLeaveCommand},
    {VirtualKey::Escape, 0, PuzzleView::kLeaveCommand},
    {'R', 0, PuzzleView::kRestartCommand},
}};

struct DirectionKey {
    unsigned key;
    Direction direction;
};

constexpr std::array<DirectionKey, 8> kDirectionKeys{{
    {VirtualKey::Up, Directions::Up},
    {VirtualKey::Right, Directions::Right},
    {VirtualKey::Down, Directions::Down},
    {VirtualKey::Left, Directions::Left},
    {VirtualKey::Home, Directions::UpLeft},
    {VirtualKey::PageUp, Directions::UpRight},
    {VirtualKey::End, Directions::DownLeft},
    {VirtualKey::PageDown, Directions::DownRight},
}};

Direction directionOf(unsigned key) {
    for (const DirectionKey& entry : kDirectionKeys)
        if (entry.key == key)
            return entry.direction;
    return Directions::None;
}

bool isArrow(Direction d) {
    return d == Directions::Up || d == Directions::Right || d == Directions::Down ||
           d == Directions::Left;
}

bool isConfirm(unsigned key) {
    return key == VirtualKey::Return || key == VirtualKey::Space;
}

constexpr unsigned kModifiers = MouseKeys::Shift | MouseKeys::Control;

constexpr int kHintMilliseconds = 2000;
} // namespace

PuzzleView::PuzzleView(ScreenController& controller, GameApp& app)
    : Screen(ScreenId::Game, controller, app), settings_(app.settings()),
      keeper_(app.keptGameStore(), [this] { return keptRecord(); }) {
    app.setEndingKeeper([this] { keeper_.endingNow(); });
    muted_ = settings_.muteSoundEffects();
    painter_.setOrigin(kDefaultOrigin);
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
    painter_.load();
    // The first level's sounds load while it fades in and scrambles.
    if (!muted_) {
        app().prepareSound(kLevelStartSound);
        app().prepareSound(kMoveSound);
    }
}

PuzzleView::~PuzzleView() {
    app().setEndingKeeper(nullptr);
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
        if (view_.assist_.isSolving()) {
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
        beginGame(std::exchange(nextStart_, GameStart::table()));
    }
    toolbar_.setVisible(true);
    return true;
}

bool PuzzleView::deactivate() {
    readouts_.clear(app());
    toolbar_.setVisible(false);
    return true;
}

bool PuzzleView::levelInPlay() const {
    return gameInProgress_ && level_ && level_->phase() == Level::Phase::Playing &&
           !level_->isPaused() && !settingUp();
}

void PuzzleView::syncPlayState() {
    toolbar_.sync(levelInPlay(), level_ && level_->canUndo(), level_ && level_->canRedo(),
                  level_ && level_->canHint(), level_ && level_->canRestart());
    syncClock();
    tellReaders();
}

void PuzzleView::tellReaders() {
    if (controller().current() == ScreenId::Game)
        readouts_.update(app(), *this);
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
    const Point o = painter_.origin();
    const Rect board{o.x, o.y, o.x + kBoardSize, o.y + kBoardSize};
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
        if (level_) {
            level_->tickClock();
            keeper_.clockTicked(level_->seconds());
        }
        tellReaders();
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
    keeper_.changed();
    syncPlayState();
    // The whole screen: the pause picture covers only part of the board.
    invalidateAll();
}

bool PuzzleView::showOptions() {
    OptionsDialog dialog(settings_, app().window());
    const bool accepted = app().prompter().execDialog(dialog) == QDialog::Accepted;
    showMarksAsSet();
    return accepted;
}

// Only pattern levels carry marks; the board is cut again from the repainted
// pattern, as bright as it stood.
void PuzzleView::showMarksAsSet() {
    const LevelEntry* entry = currentEntry();
    if (!level_ || !entry || entry->background != 0)
        return;
    const bool marked = settings_.markColours();
    if (marked == status_.legendMarked())
        return;
    hideHint();
    status_.setLegendMarked(marked);
    if (!painter_.setUp(level_->board(), *entry, marked))
        return;
    painter_.setAllTransparency(fadeLevel_);
    status_.makePreview(painter_, level_->board(), painter_.origin());
    invalidateAll();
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
    if (id == kRestartCommand) {
        restartLevel();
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

// A leave the player chose, saved or not, forgets the kept game; the leave
// button and the window's close box note it alike.
bool PuzzleView::onClose() {
    const bool leaving = askToLeave();
    if (leaving) {
        noteLeftLevel();
        keeper_.forget();
    }
    return leaving;
}

bool PuzzleView::askToLeave() {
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
        if (RunSettings::save(run_.savedPosition(*level_), settings_)) {
            levelNoted_ = true; // the saved game goes on later: its end is noted then
            return nullptr;
        }
    } catch (const std::bad_alloc&) {
        return "There is not enough memory to save your game.  You may try to save your game "
               "again after you close any other applications you may have open.  Do you still "
               "wish to exit your game?";
    }
    // The game would be lost on the way out: the player decides.
    return "zelvo could not write your saved game.  Do you still wish to exit your game?";
}

void PuzzleView::beginGame(const GameStart& start) {
    app().setBackgroundImage(backgroundPicture_);
    std::optional<KeptRun::Continued> continued = KeptRun::continuedOf(start);
    nextContinued_ = continued ? std::optional(continued->record) : std::nullopt;
    run_.begin(continued ? std::move(continued->start) : RunSettings::startOf(start, settings_));
    loadOwnPicture();
    gameInProgress_ = true;
    startLevel();
    syncPlayState();
}

// A run on the player's own picture finds it in the picture library; one
// that is gone (removed, or its file lost) leaves the colours to play.
void PuzzleView::loadOwnPicture() {
    if (run_.pictureId().empty())
        return;
    const QImage picture = PictureLibrary().load(QString::fromStdString(run_.pictureId()));
    if (!picture.isNull()) {
        painter_.setOwnPicture(picture);
        return;
    }
    run_.dropPicture();
    app().prompter().messageBox(
        app().window(),
        "The picture this game was played on is no longer among your pictures (it was removed "
        "or its file is gone). The level starts afresh with colored tiles.",
        "Picture not found", MessageBox::Ok | MessageBox::IconWarning);
}

void PuzzleView::clearMoveState() {
    // Nothing of the previous level may keep ticking into this one.
    app().removeTimer(kFadeTimer);
    app().removeTimer(kPressTimer);
    app().removeTimer(kMoveTimer);
    app().removeTimer(kHintTimer);
    app().removeTimer(kSolutionTimer);
    assist_.clear();
    notes_.clear();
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
    return fadingIn_ || (level_ && level_->phase() == Level::Phase::SettingUp);
}

bool PuzzleView::startLevel() {
    noteLeftLevel();
    levelNoted_ = false;
    continued_ = std::exchange(nextContinued_, std::nullopt);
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
    painter_.setOrigin(kDefaultOrigin);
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
    painter_.setOrigin(originFor(*entry));
    const LevelEntry shown = *entry;
    level_ = run_.startUpcoming(RunSettings::scrambleCounts(settings_), std::move(level_));
    if (!sized || !level_ || !painter_.setUp(level_->board(), shown, marked)) {
        level_.reset();
        painter_.clear();
        return false;
    }
    status_.makePreview(painter_, level_->board(), painter_.origin());
    painter_.setAllTransparency(0.01f);
    shownMoves_ = level_->moveCount();
    fadeLevel_ = 0.0f;
    fadingIn_ = true;
    app().addTimer(kFadeTimer, 25, &controller());
    if (settings_.animation())
        app().playSound(kLevelStartSound, SoundFlags::Async, muted_);
    keeper_.changed();
    syncPlayState();
    invalidateAll();
    return true;
}

Point PuzzleView::originFor(const LevelEntry& entry) {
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
    noteLeftLevel();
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
    default:
        showSetupError("Cannot create triangle puzzle: Invalid Size.", "Puzzle View");
        break;
    }
}

// Pixel rows count up from the board's bottom row, as the board's hit test takes them.
BoardPoint PuzzleView::toBoardPoint(unsigned x, unsigned y) const {
    if (!level_)
        return {};
    const Point o = painter_.origin();
    return {int(x) - o.x, o.y + level_->board().drawnHeight() - 1 - int(y)};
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
        keeper_.changed();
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
    input_.dropKeySelection();
    input_.forgetPress();
    assist_.notePress();
    if (assist_.isSolving()) {
        // A click stops the solution; play goes on from where it stopped.
        stopSolution();
        finishMove();
        return false;
    }
    if (assist_.putOutHint())
        app().removeTimer(kHintTimer);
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
    if (assist_.takeStoppingPress())
        return false;
    if (isPaused() || isSolved() || isWaitingForStart()) {
        overlayClick(x, y);
        return false;
    }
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
    // The solve counts now: an ending while the move is in flight loses nothing.
    if (level_->isSolved())
        recordSolve();
    keeper_.keepNow();
    syncPlayState();
}

void PuzzleView::animationTick() {
    if (!flight_.isRunning() || !level_)
        return;
    if (flight_.step(animationSteps())) {
        invalidateAll();
        return;
    }
    finishMove();
}

// Sets the move in flight down at once, where the rules already have it.
void PuzzleView::finishMove() {
    if (!flight_.isRunning())
        return;
    app().removeTimer(kMoveTimer);
    flight_.stop(painter_);
    endFade();
    assist_.putOutHint();
    app().removeTimer(kHintTimer);
    refreshStatus();
    if (assist_.isSolving()) {
        if (level_->isSolved())
            assist_.stopSolution();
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

bool PuzzleView::onKeyDown(unsigned key, unsigned keys) {
    if (input_.isTileTaken() && key == VirtualKey::Escape) {
        putTileBack();
        return true;
    }
    if (key == 'C' && (keys & kModifiers) == MouseKeys::Control) {
        copyGameCode();
        return true;
    }
    if (toolbarKey(key, keys))
        return true;
    if (isPaused() || isSolved() || isWaitingForStart()) {
        if (!isConfirm(key) || (keys & kModifiers) != 0)
            return false;
        // Whatever a click on the board would do.
        overlayClick(unsigned(painter_.origin().x + kBoardSize / 2),
                     unsigned(painter_.origin().y + kBoardSize / 2));
        return true;
    }
    return (keys & kModifiers) == 0 && boardKey(key);
}

bool PuzzleView::toolbarKey(unsigned key, unsigned keys) {
    for (const ToolbarKey& entry : kToolbarKeys) {
        if (entry.key != key || entry.keys != (keys & kModifiers))
            continue;
        // The pause key also ends the pause, as a click on its picture does.
        if (entry.commandId == kPauseCommand && isPaused()) {
            setPaused(false);
            return true;
        }
        onCommand(entry.commandId, 0, 0);
        return true;
    }
    return false;
}

bool PuzzleView::boardKey(unsigned key) {
    if (!acceptsPlay())
        return false;
    const Puzzle& board = level_->board();
    input_.showCursor(board);
    const Direction d = directionOf(key);
    if (input_.isTileTaken()) {
        if (isConfirm(key))
            makeKeyMove();
        else if (d != Directions::None)
            chooseLine(d);
        else
            return false;
        return true;
    }
    if (isConfirm(key)) {
        // As a press on the cursor's tile: the board dims and the arrows show.
        if (input_.takeTile(board))
            dimForPress(true);
    } else if (isArrow(d)) {
        input_.moveCursor(board, d);
    } else {
        return false;
    }
    tellReaders();
    invalidateBoard();
    return true;
}

// As a drag to another tile of the line along d through the taken tile.
void PuzzleView::chooseLine(Direction d) {
    if (input_.chooseLine(*level_, d) && !fading_)
        fadeTick();
    tellReaders();
}

// As the release: the lit line is reversed; with none lit the tile goes back.
void PuzzleView::makeKeyMove() {
    const std::optional<Move> move = input_.chosenMove();
    if (!move) {
        putTileBack();
        return;
    }
    input_.dropKeySelection();
    input_.setCursorShown(true);
    if (level_->play(*move))
        animateMove(*move);
}

void PuzzleView::putTileBack() {
    input_.putTileBack();
    tellReaders();
    dimForPress(false);
    invalidateAll();
}

// As putTileBack, without the fade: what a command shows next (a hint's lit
// line, an undone move) must not be brightened over by it.
void PuzzleView::putTileBackAtOnce() {
    if (!input_.isTileTaken())
        return;
    input_.putTileBack();
    endFade();
    invalidateAll();
}

void PuzzleView::drawCursor(Canvas& dc) {
    if (!input_.isCursorShown() || !acceptsPlay() ||
        !level_->board().isBoardCell(input_.cursorCell()))
        return;
    painter_.drawCursor(dc, level_->board(), input_.cursorCell());
}

// Help ends any record for the level: the player says yes to that first.
bool PuzzleView::agreesToHelp(const char* question, const char* caption) {
    ClockHold hold(*this);
    const unsigned type = MessageBox::YesNo | MessageBox::IconQuestion;
    return app().prompter().centredMessageBox(app().window(), question, caption, type) ==
           MessageBox::IdYes;
}

// Asked only while the level may still set a record: after that, hints come at once.
void PuzzleView::askAndShowHint() {
    finishMove();
    if (!level_ || !level_->canHint())
        return;
    if (!level_->isAssisted() &&
        !agreesToHelp("Show a hint? The level will set no record.", "Show hint?"))
        return;
    showHint();
}

// The hint's line stays lit on the dimmed board for two seconds.
void PuzzleView::showHint() {
    finishMove();
    if (!level_)
        return;
    const std::span<const CellPos> line = assist_.lightHint(*level_);
    keeper_.keepNow(); // the level is helped from here
    readouts_.setHint(level_->board(), line);
    syncPlayState();
    if (line.empty())
        return;
    fadeLevel_ = kDimmed;
    painter_.setAllTransparency(kDimmed);
    for (const CellPos cell : line)
        painter_.setTransparency(1.0f, cell);
    app().addTimer(kHintTimer, kHintMilliseconds, &controller());
    invalidateAll();
}

void PuzzleView::hideHint() {
    app().removeTimer(kHintTimer);
    readouts_.clearHint();
    if (!assist_.putOutHint())
        return;
    tellReaders();
    if (!fading_ && level_) {
        fadeLevel_ = 1.0f;
        painter_.setAllTransparency(1.0f);
    }
    invalidateAll();
}

void PuzzleView::askAndShowSolution() {
    finishMove();
    if (!level_ || !level_->canHint())
        return;
    if (!agreesToHelp("Show the solution from here? The level will set no record.",
                      "Show solution?"))
        return;
    assist_.startSolution(*level_);
    keeper_.keepNow();
    playNextSolutionMove();
}

void PuzzleView::playNextSolutionMove() {
    if (!level_) {
        assist_.stopSolution();
        return;
    }
    const bool playAccepted = levelInPlay() && !flight_.isRunning();
    if (playAccepted && assist_.isSolving())
        hideHint();
    if (const std::optional<Move> move = assist_.playNextMove(*level_, playAccepted))
        animateMove(*move);
}

void PuzzleView::stopSolution() {
    assist_.stopSolution();
    app().removeTimer(kSolutionTimer);
}

// A solve without help may set records; the completion picture says how it went.
void PuzzleView::recordSolve() {
    if (!level_ || !run_.current())
        return;
    notes_.recordSolve(settings_, recordsKey(), level_->seconds(), level_->moveCount(),
                       level_->isAssisted());
    noteSolve();
}

// --- The history of solves, and the game's code.

bool PuzzleView::isDayPuzzle() const {
    return run_.customStart() && run_.customStart()->day;
}

// Where the run's records are kept: its table level, the day's puzzle, the
// player's picture or the custom choice.
std::string PuzzleView::recordsKey() const {
    if (run_.isLevelTable())
        return Records::levelKey(run_.nextLevel() - 1);
    if (isDayPuzzle())
        return DayPuzzle::kRecordsKey;
    if (!run_.pictureId().empty())
        return Records::pictureKey(*run_.current(), run_.pictureId());
    return Records::customKey(*run_.current());
}

// The history tells one day's puzzle from another.
std::string PuzzleView::historyKey() const {
    return isDayPuzzle() ? DayPuzzle::historyKey(run_.customStart()->day) : recordsKey();
}

void PuzzleView::noteSolve() {
    if (levelNoted_)
        return;
    levelNoted_ = true;
    const SolveLog log(settings_);
    log.note(historyKey(), level_->seconds(), level_->moveCount(),
             level_->isAssisted() ? SolveEntry::Outcome::Helped : SolveEntry::Outcome::Solved);
    std::string footer;
    if (isDayPuzzle()) {
        const int days = DayPuzzle::daysInRow(log.solvedDays(), DayPuzzle::today());
        footer =
            "Day's puzzle: " + std::to_string(days) + (days == 1 ? " day" : " days") + " in a row";
    }
    if (const std::string code = gameCodeText(); !code.empty())
        footer += (footer.empty() ? "Game code " : "   Code ") + code;
    notes_.setFooter(footer);
}

// A level given up once its clock ran still counts as played.
void PuzzleView::noteLeftLevel() {
    if (levelNoted_ || !level_ || !run_.current() || level_->isSolved() ||
        level_->phase() != Level::Phase::Playing)
        return;
    levelNoted_ = true;
    SolveLog(settings_).note(historyKey(), level_->seconds(), level_->moveCount(),
                             SolveEntry::Outcome::Left);
}

// A continued level was not scrambled here: its code is the one kept with it.
std::string PuzzleView::gameCodeText() const {
    if (!level_)
        return {};
    std::optional<GameCode> code = GameCode::ofLevel(*level_);
    if (!code && continued_)
        code = KeptRun::codeOf(*continued_);
    return code ? code->text() : std::string();
}

// Until the continued level is set up, the kept record stays the one it goes
// on with: an ending during its fade-in loses nothing.
std::optional<KeptGameRecord> PuzzleView::keptRecord() const {
    if (continued_ && (!level_ || level_->phase() == Level::Phase::SettingUp))
        return continued_;
    return KeptRun::recordOf(run_, level_.get(), gameCodeText());
}

void PuzzleView::copyGameCode() {
    const std::string code = gameCodeText();
    if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard && !code.empty())
        clipboard->setText(QString::fromLatin1(code.c_str()));
}

bool PuzzleView::onPaint(Canvas& dc, const Rect*) {
    const LevelEntry* entry = level_ ? currentEntry() : nullptr;
    if (level_) {
        painter_.draw(dc, level_->board());
        status_.drawPreview(dc);
        if (entry)
            status_.drawColourLegend(dc, painter_, TileShapeKind(entry->shape));
        drawCursor(dc);
    }
    drawMoveFeedback(dc);
    if (entry)
        status_.draw(dc, statusFigures(*entry));
    drawOverlays(dc);
    return true;
}

// The figures shown follow a move once it has landed.
StatusPanel::Figures PuzzleView::statusFigures(const LevelEntry& entry) const {
    return {entry.name, entry.label, shownMoves_, shownPercent_, elapsedSeconds()};
}

void PuzzleView::drawOverlays(Canvas& dc) const {
    if (isPaused())
        painter_.drawPausePicture(dc);
    if (isSolved()) {
        if (const LevelEntry* entry = currentEntry())
            painter_.drawCompletionPicture(dc, entry->winPicture);
        notes_.draw(dc, painter_.origin());
    }
    if (isWaitingForStart())
        painter_.drawStartPicture(dc);
}

bool PuzzleView::onBoard(unsigned x, unsigned y) const {
    const int wx = int(x);
    const int wy = int(y);
    const Point o = painter_.origin();
    return o.x <= wx && wx <= o.x + kBoardSize && o.y <= wy && wy <= o.y + kBoardSize;
}

void PuzzleView::overlayClick(unsigned x, unsigned y) {
    if (!onBoard(x, y))
        return;
    if (isPaused())
        setPaused(false);
    if (isSolved())
        startLevel();
    if (isWaitingForStart()) {
        level_->start();
        syncPlayState();
        invalidateAll();
    }
}

void PuzzleView::restartLevel() {
    finishMove();
    if (!level_ || !level_->canRestart())
        return;
    {
        ClockHold hold(*this);
        const unsigned type = MessageBox::YesNo | MessageBox::IconQuestion;
        if (app().prompter().centredMessageBox(app().window(),
                                               "Restart this level from its scrambled start?",
                                               "Restart level?", type) != MessageBox::IdYes)
            return;
    }
    hideHint();
    if (!level_ || !level_->restart())
        return;
    endFade();
    refreshStatus();
    keeper_.keepNow();
    syncPlayState();
    invalidateAll();
}
