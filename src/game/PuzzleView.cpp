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
#include "session/RunSettings.h"
#include "store/GameSetup.h"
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

constexpr Point kDefaultOrigin{27, 78};

constexpr int kAnimatedSteps = 20;
constexpr int kQuickSteps = 8;

constexpr unsigned kModifiers = MouseKeys::Shift | MouseKeys::Control;

constexpr int kHintMilliseconds = 2000;

GameSession::Command sessionCommandOf(int commandId) {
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
        return GameSession::Command::Leave;
    }
}
} // namespace

PuzzleView::PuzzleView(ScreenController& controller, GameApp& app)
    : Screen(ScreenId::Game, controller, app), settings_(app.settings()), records_(settings_),
      history_(settings_), shelf_(settings_), session_({records_, history_, shelf_}),
      keeper_(app.keptGameStore(), [this] { return session_.keptRecord(); }) {
    session_.setListener(this);
    session_.setKeeper(&keeper_);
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
        beginGame();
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
    const Point o = painter_.origin();
    shown.boardArea = {o.x, o.y, o.x + kBoardSize, o.y + kBoardSize};
    shown.notes = &notes_.lines();
    shown.cursor = input_.cursorCell();
    shown.cursorShown = input_.isCursorShown();
    shown.tileTaken = input_.isTileTaken();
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
        pressDimTick();
        return true;
    case kMoveTimer:
        animationTick();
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
    if (!painter_.setUp(level()->board(), *entry, marked))
        return;
    painter_.setAllOpacity(fade_.brightness());
    status_.makePreview(painter_, level()->board(), painter_.origin());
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
    // An undo or redo travels the same road as a move: a reversal undoes itself.
    if (id == kUndoCommand || id == kRedoCommand || id == kHintCommand || id == kRestartCommand) {
        finishMove();
        runCommand(sessionCommandOf(id));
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

void PuzzleView::beginGame() {
    app().setBackgroundImage(backgroundPicture_);
    std::optional<KeptRun::Continued> continued = KeptRun::takeContinued(GameSetup::instance());
    std::optional<KeptGameRecord> record;
    RunStart start;
    if (continued) {
        record = std::move(continued->record);
        start = std::move(continued->start);
    } else {
        start = RunSettings::startOf(GameSetup::instance(), settings_);
    }
    GameSetup::instance().setCodedScramble(std::nullopt); // one game's hand-over
    session_.begin(start, std::move(record));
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
        painter_.setOwnPicture(picture);
        return;
    }
    session_.dropPicture();
    messages().tellPictureGone();
}

void PuzzleView::clearMoveState() {
    // Nothing of the previous level may keep ticking into this one.
    app().removeTimer(kFadeTimer);
    app().removeTimer(kPressTimer);
    app().removeTimer(kMoveTimer);
    app().removeTimer(kHintTimer);
    app().removeTimer(kSolutionTimer);
    notes_.clear();
    fade_.stop();
    flight_.stop(painter_);
    lineCells_.fill(CellPos{});
    lineCount_ = 0;
    input_.clear();
}

bool PuzzleView::startLevel() {
    painter_.clear();
    clearMoveState();
    const GameSession::Start started = session_.startLevel();
    if (started == GameSession::Start::NoRun)
        return true;
    if (started == GameSession::Start::RunOver) {
        returnToMenu();
        return true;
    }
    painter_.setOrigin(kDefaultOrigin);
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
    painter_.setOrigin(originFor(entry));
    GameSetup::instance().setResume(false);
    if (!painter_.setUp(level()->board(), entry, marked)) {
        session_.dropLevel();
        painter_.clear();
        return false;
    }
    status_.makePreview(painter_, level()->board(), painter_.origin());
    painter_.setAllOpacity(0.01f);
    fade_.startFadeIn();
    app().addTimer(kFadeTimer, 25, &controller());
    if (settings_.animation())
        app().playSound(kLevelStartSound, SoundFlags::Async, muted_);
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

PuzzleView::Figures PuzzleView::shownFigures() const {
    if (flight_.isRunning())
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

// Pixel rows count up from the board's bottom row, as the board's hit test takes them.
BoardPoint PuzzleView::toBoardPoint(unsigned x, unsigned y) const {
    if (!level())
        return {};
    const Point o = painter_.origin();
    return {int(x) - o.x, o.y + level()->board().drawnHeight() - 1 - int(y)};
}

CellPos PuzzleView::cellAtWindowPoint(unsigned x, unsigned y) const {
    return level() ? level()->board().cellAtPoint(toBoardPoint(x, y)) : CellPos{};
}

Point PuzzleView::cellCentre(CellPos cell) const {
    return level() ? painter_.cellCentre(level()->board(), cell) : Point{};
}

bool PuzzleView::acceptsPlay() const {
    return levelInPlay() && !flight_.isRunning();
}

int PuzzleView::animationSteps() const {
    return settings_.animation() ? kAnimatedSteps : kQuickSteps;
}

void PuzzleView::fadeInTick() {
    // Only a board being prepared listens to this timer.
    if (!level() || !settingUp())
        return;
    if (fade_.brightness() < 1.0f) {
        fade_.fadeInStep(settings_.animation());
        painter_.setAllOpacity(fade_.brightness());
    } else if (session_.isScrambling()) {
        session_.scrambleStep();
    }
    if (fade_.brightness() >= 1.0f && !session_.isScrambling()) {
        app().removeTimer(kFadeTimer);
        session_.finishSetUp();
        syncPlayState();
    }
    invalidateBoard();
}

// The board at full brightness at once.
void PuzzleView::endFade() {
    if (fade_.stop())
        app().removeTimer(kPressTimer);
    painter_.setAllOpacity(1.0f);
}

void PuzzleView::dimForPress(bool dim) {
    if (fade_.startPress(dim, settings_.animation()))
        app().addTimer(kPressTimer, 25, &controller());
}

bool PuzzleView::onMouseDown(unsigned, unsigned x, unsigned y) {
    input_.dropKeySelection();
    input_.forgetPress();
    session_.notePress();
    if (session_.isSolving()) {
        // A click stops the solution; play goes on from where it stopped.
        stopSolution();
        finishMove();
        return false;
    }
    if (session_.putOutHint())
        app().removeTimer(kHintTimer);
    if (!acceptsPlay())
        return false;
    dimForPress(input_.press(level()->board(), cellAtWindowPoint(x, y)));
    return false;
}

bool PuzzleView::onMouseDrag(unsigned, unsigned x, unsigned y) {
    if (!acceptsPlay())
        return false;
    input_.dragTo(level()->board(), cellAtWindowPoint(x, y));
    if (!fade_.isPressFading())
        pressDimTick();
    return true;
}

// The board dims under a press and brightens after; the chosen line stays lit.
void PuzzleView::pressDimTick() {
    if (!level())
        return;
    if (fade_.isPressFading() && fade_.pressStep())
        app().removeTimer(kPressTimer);
    painter_.setAllOpacity(fade_.brightness());
    input_.choose(*level(), acceptsPlay());
    if (const auto& move = input_.chosenMove()) {
        lineCount_ = level()->lineOf(*move, lineCells_);
        for (int j = 0; j < lineCount_; ++j)
            painter_.setOpacity(1.0f, lineCells_[size_t(j)]);
    }
    invalidateAll();
}

bool PuzzleView::onMouseUp(unsigned, unsigned x, unsigned y) {
    // Not even when the move it landed solved the level: the completion picture stays.
    if (session_.takeStoppingPress())
        return false;
    if (isPaused() || isSolved() || isWaitingForStart()) {
        overlayClick(x, y);
        return false;
    }
    input_.endDrag();
    if (!acceptsPlay())
        return false;
    if (const auto move = input_.takeChosenMove()) {
        playMove(*move);
        return true;
    }
    dimForPress(false);
    return true;
}

void PuzzleView::playMove(const Move& move) {
    session_.play(move);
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
    if (!settings_.animation())
        painter_.setAllOpacity(1.0f);
    lineCount_ = int(std::min(event.line.size(), lineCells_.size()));
    std::copy_n(event.line.begin(), lineCount_, lineCells_.begin());
    flightFigures_ = {event.movesBefore, event.percentBefore};
    flight_.start(level()->board(), painter_,
                  std::span<const CellPos>(lineCells_.data(), size_t(lineCount_)),
                  animationSteps());
    app().playSound(kMoveSound, SoundFlags::Async, muted_);
    app().addTimer(kMoveTimer, 20, &controller());
    syncPlayState();
}

void PuzzleView::animationTick() {
    if (!flight_.isRunning() || !level())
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

void PuzzleView::drawMoveFeedback(Canvas& dc) {
    if (const auto cell = input_.arrowCell(); cell && level())
        painter_.drawArrows(dc, level()->board(), *cell, input_.arrowFlags());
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
        if (!BoardInput::isConfirmKey(key) || (keys & kModifiers) != 0)
            return false;
        // Whatever a click on the board would do.
        overlayClick(unsigned(painter_.origin().x + kBoardSize / 2),
                     unsigned(painter_.origin().y + kBoardSize / 2));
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

bool PuzzleView::boardKey(unsigned key) {
    if (!acceptsPlay())
        return false;
    const Puzzle& board = level()->board();
    input_.showCursor(board);
    const Direction d = BoardInput::directionOfKey(key);
    if (input_.isTileTaken()) {
        if (BoardInput::isConfirmKey(key))
            makeKeyMove();
        else if (d != Directions::None)
            chooseLine(d);
        else
            return false;
        return true;
    }
    if (BoardInput::isConfirmKey(key)) {
        // As a press on the cursor's tile: the board dims and the arrows show.
        if (input_.takeTile(board))
            dimForPress(true);
    } else if (BoardInput::isArrow(d)) {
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
    if (input_.chooseLine(*level(), d) && !fade_.isPressFading())
        pressDimTick();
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
    playMove(*move);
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
        !level()->board().isBoardCell(input_.cursorCell()))
        return;
    painter_.drawCursor(dc, level()->board(), input_.cursorCell());
}

// The hint's line stays lit on the dimmed board for two seconds.
void PuzzleView::showHintLit(std::span<const CellPos> line) {
    readouts_.setHint(level()->board(), line);
    syncPlayState();
    if (line.empty())
        return;
    fade_.setBrightness(BoardFade::kDimmed);
    painter_.setAllOpacity(BoardFade::kDimmed);
    for (const CellPos cell : line)
        painter_.setOpacity(1.0f, cell);
    app().addTimer(kHintTimer, kHintMilliseconds, &controller());
    invalidateAll();
}

void PuzzleView::hideHint() {
    app().removeTimer(kHintTimer);
    readouts_.clearHint();
    if (!session_.putOutHint())
        return;
    tellReaders();
    if (!fade_.isPressFading() && level()) {
        fade_.setBrightness(1.0f);
        painter_.setAllOpacity(1.0f);
    }
    invalidateAll();
}

void PuzzleView::playNextSolutionMove() {
    const bool ready = levelInPlay() && !flight_.isRunning();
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
        painter_.draw(dc, level()->board());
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
    const Figures shown = shownFigures();
    return {entry.name, entry.label, shown.moves, shown.percent, elapsedSeconds()};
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
        session_.start();
        syncPlayState();
        invalidateAll();
    }
}

// The lit hint goes out with the position it was for.
void PuzzleView::showRestarted() {
    app().removeTimer(kHintTimer);
    readouts_.clearHint();
    endFade();
    syncPlayState();
    invalidateAll();
}
