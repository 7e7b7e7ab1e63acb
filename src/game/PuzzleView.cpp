/*
 * Turns mouse, key and timer input into calls on one game session and shows what comes back. A
 * press, drag and release, or the matching keys, yield a move from board_; session_.play applies
 * it and the answer arrives in happened, which starts the flight. The rules are then ahead of the
 * picture until finishMove lands the move, and shownFigures and isSolved cover that gap.
 * syncPlayState brings the toolbar, clock and screen readers into line with the session. activate
 * comes before play, since it builds the graphics and begins or resumes a game.
 */
#include "game/PuzzleView.h"

#include "app/EventListener.h"
#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "dialogs/OptionsDialog.h"
#include "game/Shortcuts.h"
#include "platform/Prompter.h"
#include "store/KeptGameStore.h"
#include "store/Settings.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <utility>

namespace {
constexpr int kAnimatedSteps = 20;
constexpr int kQuickSteps = 8;
} // namespace

// Members are built in the order the header declares them, not the order listed here. help_,
// opener_ and commands_ take references to other parts, so those parts must stay declared above
// them.
PuzzleView::PuzzleView(ScreenController& controller, GameApp& app)
    : Screen(ScreenId::Game, controller, app), settings_(app.settings()), records_(settings_),
      history_(settings_), shelf_(settings_), session_({records_, history_, shelf_}),
      board_(app, controller), sounds_(app), clock_(app, controller),
      help_(app, controller, session_, board_.stage(), readouts_, *this),
      opener_(app, controller, session_, board_, help_, status_, notes_, sounds_, *this),
      commands_(app, controller, session_, board_, help_, toolbar_, sounds_, clock_, *this),
      keeper_(app.keptGameStore(), [this] { return session_.keptRecord(); }) {
    session_.setListener(this);
    session_.setKeeper(&keeper_);
    app.setEndingKeeper([this] { keeper_.endingNow(); });
    if (QWidget* window = app.window())
        help_.stopSolutionOnKeys(*window, [this] { finishMove(); });
}

// The toolbar and the board's pictures, masks and pieces wait until a game is
// first shown: the intro needs none of them.
void PuzzleView::prepare() {
    // activate calls this at each showing; the flag keeps the toolbar and pictures from being
    // built twice.
    if (prepared_)
        return;
    prepared_ = true;
    toolbar_.build(app(), sounds_.isMuted());
    opener_.prepare();
    // The first level's sounds load while it fades in and scrambles.
    sounds_.prepare();
}

PuzzleView::~PuzzleView() {
    // The callback set in the constructor captures this, so it is withdrawn before the members it
    // reaches are destroyed.
    app().setEndingKeeper(nullptr);
}

bool PuzzleView::activate() {
    prepare();
    // A game left in progress is only shown again. Otherwise the chosen start is used up by the
    // exchange: a later showing without a new startNext begins GameStart::table().
    if (session_.inProgress()) {
        syncPlayState();
        invalidateAll();
    } else {
        opener_.begin(std::exchange(nextStart_, GameStart::table()));
    }
    toolbar_.setVisible(true);
    return true;
}

// The session is left alone, so a game still in progress can be picked up by the next activate.
bool PuzzleView::deactivate() {
    readouts_.clear(app());
    toolbar_.setVisible(false);
    return true;
}

void PuzzleView::syncPlayState() {
    const SessionView view = session_.view();
    toolbar_.sync(view.inPlay, view.canUndo, view.canRedo, view.canHint, view.canRestart);
    clock_.follow(levelInPlay());
    tellReaders();
}

void PuzzleView::tellReaders() {
    // Other callers, such as returnToMenu, can get here with another screen current; the game's
    // status must not be announced over it.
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
        opener_.fadeInTick();
        return true;
    case kPressTimer:
        if (level())
            board_.pressTick(*level(), acceptsPlay());
        return true;
    case kMoveTimer:
        // A false from flightTick means there are no more steps to fly; finishMove then lands the
        // move and brings figures and toolbar up to date.
        if (board_.isFlying() && level() && !board_.flightTick(animationSteps()))
            finishMove();
        return true;
    case kClockTimer:
        session_.tickSecond();
        tellReaders();
        invalidateAll();
        return true;
    default:
        // The hint and solution timers have no case above; they belong to help_, whose answer says
        // whether it used the tick.
        return help_.onTimer(timerId);
    }
}

void PuzzleView::setPaused(bool on) {
    if (!level())
        return;
    // Landing first makes the paused screen show the figures after the move instead of those held
    // during its flight.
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
    // A change of the colour marks shows on the board, preview and legend at once.
    opener_.showMarksAsSet();
    return accepted;
}

bool PuzzleView::onCommand(int id, int, std::intptr_t) {
    return commands_.run(id);
}

bool PuzzleView::onClose() {
    return commands_.leave();
}

// Keeps the count in step with the picture. If the sixth move is in the air, the session already
// says 6 but this gives the stored 5 until the move lands.
PuzzleView::Figures PuzzleView::shownFigures() const {
    if (board_.isFlying())
        return flightFigures_;
    const SessionView view = session_.view();
    return {view.moves, view.percent};
}

void PuzzleView::returnToMenu() {
    session_.end();
    opener_.clear();
    controller().switchTo(ScreenId::Menu);
    // Comes after the switch: once the menu is current, tellReaders returns at once and just the
    // toolbar and clock follow the ended session.
    syncPlayState();
}

CellPos PuzzleView::cellAtWindowPoint(unsigned x, unsigned y) const {
    return level() ? board_.stage().cellAt(level()->board(), x, y) : CellPos{};
}

Point PuzzleView::cellCentre(CellPos cell) const {
    return level() ? board_.stage().cellCentre(level()->board(), cell) : Point{};
}

// Stricter than levelInPlay, which stays true during a flight: the toolbar and clock carry on, but
// the board takes no new press, drag or key until the move has landed.
bool PuzzleView::acceptsPlay() const {
    return levelInPlay() && !board_.isFlying();
}

int PuzzleView::animationSteps() const {
    return settings_.animation() ? kAnimatedSteps : kQuickSteps;
}

bool PuzzleView::onMouseDown(unsigned, unsigned x, unsigned y) {
    board_.letGo();
    // The press is noted while a solution may still be running; onMouseUp later asks
    // takeStoppingPress whether its release belongs to such a press and, if so, drops it.
    session_.notePress();
    if (session_.isSolving()) {
        // A click stops the solution; play goes on from where it stopped.
        help_.stopSolution();
        finishMove();
        return false;
    }
    help_.putOutHintOnPress();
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
    // The pictures over the board take the release before the board does, so a click on them can't
    // also play a move.
    if (isPaused() || isSolved() || isWaitingForStart()) {
        overlayClick(x, y);
        return false;
    }
    // Comes before the acceptsPlay check, so a drag is ended even when play has stopped since the
    // press.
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
        // The last move may still be flying here. isSolved stays false until it lands, so these
        // notes are not drawn before the completion picture.
        if (const auto& report = session_.solveReport())
            notes_.show(*report);
        syncPlayState();
        break;
    case SessionEvent::Kind::HintLit:
        help_.showHint(level()->board(), event.line);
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
    // Stored before the flight starts, because shownFigures reads them as soon as board_ is
    // flying, including in the syncPlayState below.
    flightFigures_ = {event.movesBefore, event.percentBefore};
    board_.fly(level()->board(), event.line, animationSteps(), settings_.animation());
    sounds_.play(GameSounds::kMoveSound);
    syncPlayState();
}

// Sets the move in flight down at once, where the rules already have it.
void PuzzleView::finishMove() {
    // With nothing in flight this does nothing, so callers such as setPaused need not check first.
    if (!board_.land())
        return;
    help_.moveLanded(level()->isSolved());
    syncPlayState();
    invalidateAll();
}

bool PuzzleView::onKeyDown(unsigned key, unsigned keys) {
    // Tested before the commands, so while a tile is taken Escape puts it back and goes no
    // further.
    if (board_.isTileTaken() && key == VirtualKey::Escape) {
        board_.putTileBack(settings_.animation());
        tellReaders();
        return true;
    }
    const unsigned modifiers = Shortcuts::modifiersOf(keys);
    if (key == 'C' && modifiers == MouseKeys::Control) {
        copyGameCode();
        return true;
    }
    if (commands_.key(key, keys))
        return true;
    if (isPaused() || isSolved() || isWaitingForStart()) {
        // Only a bare confirm key counts. It acts as a click at the board's middle, 168 pixels
        // right of and below its origin, which passes the bounds check in overlayClick.
        if (!BoardInput::isConfirmKey(key) || modifiers != 0)
            return false;
        // Whatever a click on the board would do.
        overlayClick(unsigned(board_.stage().origin().x + kBoardSize / 2),
                     unsigned(board_.stage().origin().y + kBoardSize / 2));
        return true;
    }
    return modifiers == 0 && boardKey(key);
}

bool PuzzleView::boardKey(unsigned key) {
    if (!acceptsPlay())
        return false;
    // Needs a level, which acceptsPlay has just ensured. A move goes to the session and is shown
    // through happened, just as a mouse release is.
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

void PuzzleView::copyGameCode() {
    const std::string code = gameCodeText();
    // With no code, as in a resumed game, the clipboard keeps what it held.
    if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard && !code.empty())
        clipboard->setText(QString::fromLatin1(code.c_str()));
}

bool PuzzleView::onPaint(Canvas& dc, const Rect*) {
    // A level can be without a current entry: the board and preview are still painted, but the
    // legend and status, which read the entry, are left out.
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
    // Painted last, so that the pause, completion and start pictures lie over the board and
    // status.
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
        // Only the picture depends on the entry; the notes are drawn for a solved level either
        // way.
        if (const LevelEntry* entry = currentEntry())
            painter.drawCompletionPicture(dc, entry->winPicture);
        notes_.draw(dc, painter.origin());
    }
    if (isWaitingForStart())
        painter.drawStartPicture(dc);
}

void PuzzleView::overlayClick(unsigned x, unsigned y) {
    // Mouse releases and the confirm key both come through here. A point off the board changes
    // nothing, so a paused game stays paused.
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
    help_.forgetHint();
    // The new position is shown at full brightness straight away, without a fade from the dimmed
    // board.
    board_.brightenAtOnce();
    syncPlayState();
    invalidateAll();
}
