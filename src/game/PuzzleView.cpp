#include "game/PuzzleView.h"

#include "app/EventListener.h"
#include "app/GameApp.h"
#include "app/PictureLibrary.h"
#include "app/ScreenController.h"
#include "dialogs/OptionsDialog.h"
#include "game/GameMessages.h"
#include "game/Shortcuts.h"
#include "game/SolutionKeyStop.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "session/KeptRun.h"
#include "store/KeptGameStore.h"
#include "store/Settings.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace {
constexpr int kClickSound = 274;

constexpr int kAnimatedSteps = 20;
constexpr int kQuickSteps = 8;

constexpr unsigned kModifiers = MouseKeys::Shift | MouseKeys::Control;

constexpr int kHintMilliseconds = 2000;

// The toolbar's commands the session decides; an undo or redo travels the
// same road as a move: a reversal undoes itself.
std::optional<GameSession::Command> sessionCommandOf(int commandId) {
    switch (commandId) {
    case PuzzleView::kUndoCommand:
        return GameSession::Command::Undo;
    case PuzzleView::kRedoCommand:
        return GameSession::Command::Redo;
    case PuzzleView::kHintCommand:
        return GameSession::Command::Hint;
    case PuzzleView::kRestartCommand:
        return GameSession::Command::Restart;
    default:
        return std::nullopt;
    }
}
} // namespace

PuzzleView::PuzzleView(ScreenController& controller, GameApp& app)
    : Screen(ScreenId::Game, controller, app), settings_(app.settings()), records_(settings_),
      history_(settings_), shelf_(settings_), session_({records_, history_, shelf_}),
      board_(app, controller),
      keeper_(app.keptGameStore(), [this] { return session_.keptRecord(); }) {
    session_.setListener(this);
    session_.setKeeper(&keeper_);
    app.setEndingKeeper([this] { keeper_.endingNow(); });
    muted_ = settings_.muteSoundEffects();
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
    board_.stage().painter().load();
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

// The toolbar's keys come through onKeyDown like every other key: a shortcut
// would need the window to be active, which without a window manager it is
// not once a dialog has closed.
void PuzzleView::watchKeysDuringSolution() {
    if (!app().window())
        return;
    solutionKeyStop_ = std::make_unique<SolutionKeyStop>([this] { return session_.isSolving(); },
                                                         [this] {
                                                             stopSolution();
                                                             finishMove();
                                                         });
    app().window()->installEventFilter(solutionKeyStop_.get());
}

bool PuzzleView::activate() {
    prepare();
    if (session_.inProgress()) {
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

void PuzzleView::syncPlayState() {
    const SessionView view = session_.view();
    toolbar_.sync(view.inPlay, view.canUndo, view.canRedo, view.canHint, view.canRestart);
    syncClock();
    tellReaders();
}

void PuzzleView::tellReaders() {
    if (controller().current() != ScreenId::Game)
        return;
    GameReadouts::Shown shown;
    shown.session = session_.view();
    const Figures figures = shownFigures();
    shown.moves = figures.moves;
    shown.percent = figures.percent;
    shown.solved = isSolved();
    shown.board = puzzle();
    shown.boardArea = board_.stage().area();
    shown.notes = &notes_.lines();
    shown.cursor = board_.input().cursorCell();
    shown.cursorShown = board_.input().isCursorShown();
    shown.tileTaken = board_.isTileTaken();
    readouts_.update(app(), shown);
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
    app().invalidate();
}

void PuzzleView::invalidateBoard() {
    const Rect board = board_.stage().area();
    app().invalidate(&board);
}

bool PuzzleView::onTimer(int timerId, std::intptr_t) {
    switch (timerId) {
    case kFadeTimer:
        fadeInTick();
        return true;
    case kPressTimer:
        if (level())
            board_.pressTick(*level(), acceptsPlay());
        return true;
    case kMoveTimer:
        if (board_.isFlying() && level() && !board_.flightTick(animationSteps()))
            finishMove();
        return true;
    case kClockTimer:
        session_.tickSecond();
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
    if (!level())
        return;
    if (on)
        finishMove();
    session_.setPaused(on);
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
    if (!level() || !entry || entry->background != 0)
        return;
    const bool marked = settings_.markColours();
    if (marked == status_.legendMarked())
        return;
    hideHint();
    status_.setLegendMarked(marked);
    if (!board_.stage().cutAgain(level()->board(), *entry, marked))
        return;
    status_.makePreview(board_.stage().painter(), level()->board(), board_.stage().origin());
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
        board_.putTileBackAtOnce();
    }
    if (const auto command = sessionCommandOf(id)) {
        finishMove();
        runCommand(*command);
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
        finishMove();
        runCommand(GameSession::Command::Solution);
        if (session_.isSolving())
            playNextSolutionMove();
        break;
    default:
        break;
    }
    return true;
}

// The leave button and the window's close box ask alike.
bool PuzzleView::onClose() {
    if (session_.inProgress()) {
        stopSolution();
        finishMove();
    }
    runCommand(GameSession::Command::Leave);
    return session_.hasLeft();
}

// The session's questions are asked while the clock stands; each answer may
// lead to the next question.
void PuzzleView::runCommand(GameSession::Command command) {
    std::optional<GameSession::Question> question = session_.command(command);
    if (!question)
        return;
    ClockHold hold(*this);
    while (question)
        question = session_.answer(*question, ask(*question));
}

GameMessages PuzzleView::messages() {
    return GameMessages(app().prompter(), app().window());
}

bool PuzzleView::ask(GameSession::Question question) {
    return messages().ask(question);
}

void PuzzleView::beginGame(const GameStart& start) {
    app().setBackgroundImage(backgroundPicture_);
    KeptRun::Beginning beginning = KeptRun::beginningOf(start, settings_);
    session_.begin(beginning.start, std::move(beginning.continued));
    loadOwnPicture();
    startLevel();
    syncPlayState();
}

// A run on the player's own picture finds it in the picture library; one
// that is gone (removed, or its file lost) leaves the colours to play.
void PuzzleView::loadOwnPicture() {
    if (pictureId().empty())
        return;
    const QImage picture = PictureLibrary().load(QString::fromStdString(pictureId()));
    if (!picture.isNull()) {
        board_.stage().painter().setOwnPicture(picture);
        return;
    }
    session_.dropPicture();
    messages().tellPictureGone();
}

void PuzzleView::clearMoveState() {
    // Nothing of the previous level may keep ticking into this one.
    app().removeTimer(kFadeTimer);
    app().removeTimer(kHintTimer);
    app().removeTimer(kSolutionTimer);
    notes_.clear();
    board_.reset();
}

bool PuzzleView::startLevel() {
    board_.stage().clear();
    clearMoveState();
    const GameSession::Start started = session_.startLevel();
    if (started == GameSession::Start::NoRun)
        return true;
    if (started == GameSession::Start::RunOver) {
        returnToMenu();
        return true;
    }
    if (started != GameSession::Start::Started) {
        syncPlayState();
        messages().tellStartFault(started, currentEntry() ? currentEntry()->shape : 0);
        return false;
    }
    return showStartedLevel();
}

// The level the session made fades in; the board's art is cut for it first.
bool PuzzleView::showStartedLevel() {
    const LevelEntry& entry = *currentEntry();
    const bool marked = entry.background == 0 && settings_.markColours();
    status_.setLegendMarked(marked);
    if (!board_.stage().setUp(level()->board(), entry, marked)) {
        session_.dropLevel();
        return false;
    }
    status_.makePreview(board_.stage().painter(), level()->board(), board_.stage().origin());
    board_.stage().startFadeIn();
    app().addTimer(kFadeTimer, 25, &controller());
    if (settings_.animation())
        app().playSound(kLevelStartSound, SoundFlags::Async, muted_);
    syncPlayState();
    invalidateAll();
    return true;
}

PuzzleView::Figures PuzzleView::shownFigures() const {
    if (board_.isFlying())
        return flightFigures_;
    const SessionView view = session_.view();
    return {view.moves, view.percent};
}

void PuzzleView::returnToMenu() {
    session_.end();
    clearMoveState();
    controller().switchTo(ScreenId::Menu);
    syncPlayState();
}

CellPos PuzzleView::cellAtWindowPoint(unsigned x, unsigned y) const {
    return level() ? board_.stage().cellAt(level()->board(), x, y) : CellPos{};
}

Point PuzzleView::cellCentre(CellPos cell) const {
    return level() ? board_.stage().cellCentre(level()->board(), cell) : Point{};
}

bool PuzzleView::acceptsPlay() const {
    return levelInPlay() && !board_.isFlying();
}

int PuzzleView::animationSteps() const {
    return settings_.animation() ? kAnimatedSteps : kQuickSteps;
}

void PuzzleView::fadeInTick() {
    // Only a board being prepared listens to this timer.
    if (!level() || !settingUp())
        return;
    if (!board_.stage().isFadedIn())
        board_.stage().fadeInStep(settings_.animation());
    else if (session_.isScrambling())
        session_.scrambleStep();
    if (board_.stage().isFadedIn() && !session_.isScrambling()) {
        app().removeTimer(kFadeTimer);
        session_.finishSetUp();
        syncPlayState();
    }
    invalidateBoard();
}

bool PuzzleView::onMouseDown(unsigned, unsigned x, unsigned y) {
    board_.letGo();
    session_.notePress();
    if (session_.isSolving()) {
        // A click stops the solution; play goes on from where it stopped.
        stopSolution();
        finishMove();
        return false;
    }
    if (session_.putOutHint())
        app().removeTimer(kHintTimer);
    if (acceptsPlay())
        board_.press(*level(), x, y, settings_.animation());
    return false;
}

bool PuzzleView::onMouseDrag(unsigned, unsigned x, unsigned y) {
    if (!acceptsPlay())
        return false;
    board_.dragTo(*level(), x, y);
    return true;
}

bool PuzzleView::onMouseUp(unsigned, unsigned x, unsigned y) {
    // Not even when the move it landed solved the level: the completion picture stays.
    if (session_.takeStoppingPress())
        return false;
    if (isPaused() || isSolved() || isWaitingForStart()) {
        overlayClick(x, y);
        return false;
    }
    board_.endDrag();
    if (!acceptsPlay())
        return false;
    if (const auto move = board_.release(settings_.animation()))
        session_.play(*move);
    return true;
}

void PuzzleView::happened(const SessionEvent& event) {
    switch (event.kind) {
    case SessionEvent::Kind::MoveMade:
        showMoveMade(event);
        break;
    case SessionEvent::Kind::Solved:
        if (const auto& report = session_.solveReport())
            notes_.show(*report);
        syncPlayState();
        break;
    case SessionEvent::Kind::HintLit:
        showHintLit(event.line);
        break;
    case SessionEvent::Kind::Restarted:
        showRestarted();
        break;
    case SessionEvent::Kind::LevelStarted:
    case SessionEvent::Kind::Left:
        break;
    }
}

// The rules have made the move already; the screen shows it happening.
void PuzzleView::showMoveMade(const SessionEvent& event) {
    flightFigures_ = {event.movesBefore, event.percentBefore};
    board_.fly(level()->board(), event.line, animationSteps(), settings_.animation());
    app().playSound(kMoveSound, SoundFlags::Async, muted_);
    syncPlayState();
}

// Sets the move in flight down at once, where the rules already have it.
void PuzzleView::finishMove() {
    if (!board_.land())
        return;
    session_.putOutHint();
    app().removeTimer(kHintTimer);
    if (session_.isSolving()) {
        if (level()->isSolved())
            session_.stopSolution();
        else
            app().addTimer(kSolutionTimer, 250, &controller());
    }
    syncPlayState();
    invalidateAll();
}

bool PuzzleView::onKeyDown(unsigned key, unsigned keys) {
    if (board_.isTileTaken() && key == VirtualKey::Escape) {
        board_.putTileBack(settings_.animation());
        tellReaders();
        return true;
    }
    if (key == 'C' && (keys & kModifiers) == MouseKeys::Control) {
        copyGameCode();
        return true;
    }
    if (toolbarKey(key, keys))
        return true;
    if (isPaused() || isSolved() || isWaitingForStart()) {
        if (!BoardInput::isConfirmKey(key) || (keys & kModifiers) != 0)
            return false;
        // Whatever a click on the board would do.
        overlayClick(unsigned(board_.stage().origin().x + kBoardSize / 2),
                     unsigned(board_.stage().origin().y + kBoardSize / 2));
        return true;
    }
    return (keys & kModifiers) == 0 && boardKey(key);
}

bool PuzzleView::toolbarKey(unsigned key, unsigned keys) {
    for (const Shortcut& entry : Shortcuts::all()) {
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

// The board's keys stand for a press, a drag and a release.
bool PuzzleView::boardKey(unsigned key) {
    if (!acceptsPlay())
        return false;
    const BoardInput::KeyOutcome outcome = board_.key(*level(), key, settings_.animation());
    switch (outcome.action) {
    case BoardInput::KeyAction::Ignored:
        return false;
    case BoardInput::KeyAction::Move:
        session_.play(*outcome.move);
        return true;
    case BoardInput::KeyAction::PutBack:
        tellReaders();
        return true;
    default:
        tellReaders();
        invalidateBoard();
        return true;
    }
}

// The hint's line stays lit on the dimmed board for two seconds.
void PuzzleView::showHintLit(std::span<const CellPos> line) {
    readouts_.setHint(level()->board(), line);
    syncPlayState();
    if (line.empty())
        return;
    board_.stage().lightHint(line);
    app().addTimer(kHintTimer, kHintMilliseconds, &controller());
    invalidateAll();
}

void PuzzleView::hideHint() {
    app().removeTimer(kHintTimer);
    readouts_.clearHint();
    if (!session_.putOutHint())
        return;
    tellReaders();
    if (level())
        board_.stage().brightenUnlessPressed();
    invalidateAll();
}

void PuzzleView::playNextSolutionMove() {
    const bool ready = acceptsPlay();
    if (ready && session_.isSolving())
        hideHint();
    session_.stepSolution(ready);
}

void PuzzleView::stopSolution() {
    session_.stopSolution();
    app().removeTimer(kSolutionTimer);
}

void PuzzleView::copyGameCode() {
    const std::string code = gameCodeText();
    if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard && !code.empty())
        clipboard->setText(QString::fromLatin1(code.c_str()));
}

bool PuzzleView::onPaint(Canvas& dc, const Rect*) {
    const LevelEntry* entry = level() ? currentEntry() : nullptr;
    if (level()) {
        board_.stage().drawBoard(dc, level()->board());
        status_.drawPreview(dc);
        if (entry)
            status_.drawColourLegend(dc, board_.stage().painter(), TileShapeKind(entry->shape));
    }
    board_.drawOver(dc, puzzle(), acceptsPlay());
    if (entry)
        status_.draw(dc, statusFigures(*entry));
    drawOverlays(dc);
    return true;
}

// The figures shown follow a move once it has landed.
StatusPanel::Figures PuzzleView::statusFigures(const LevelEntry& entry) const {
    const Figures shown = shownFigures();
    return {entry.name, entry.label, shown.moves, shown.percent, elapsedSeconds()};
}

void PuzzleView::drawOverlays(Canvas& dc) const {
    const BoardPainter& painter = board_.stage().painter();
    if (isPaused())
        painter.drawPausePicture(dc);
    if (isSolved()) {
        if (const LevelEntry* entry = currentEntry())
            painter.drawCompletionPicture(dc, entry->winPicture);
        notes_.draw(dc, painter.origin());
    }
    if (isWaitingForStart())
        painter.drawStartPicture(dc);
}

void PuzzleView::overlayClick(unsigned x, unsigned y) {
    if (!board_.stage().contains(x, y))
        return;
    if (isPaused())
        setPaused(false);
    if (isSolved())
        startLevel();
    if (isWaitingForStart()) {
        session_.start();
        syncPlayState();
        invalidateAll();
    }
}

// The lit hint goes out with the position it was for.
void PuzzleView::showRestarted() {
    app().removeTimer(kHintTimer);
    readouts_.clearHint();
    board_.brightenAtOnce();
    syncPlayState();
    invalidateAll();
}
