/*
 * Takes a level from its start to the moment it can be played. begin() opens the run, and
 * startLevel() clears what is left of the last level, has the session make the next one, cuts its
 * art and starts a timer. Each fadeInTick() then moves the fade or, after it, the scramble one
 * step on, until the session is told that the set-up is finished.
 */
#include "game/LevelOpener.h"

#include "app/GameApp.h"
#include "app/PictureLibrary.h"
#include "game/BoardHelp.h"
#include "game/BoardPlay.h"
#include "game/CompletionNotes.h"
#include "game/GameMessages.h"
#include "game/GameScreenHooks.h"
#include "game/GameSounds.h"
#include "game/StatusPanel.h"
#include "platform/Resources.h"
#include "session/GameSession.h"
#include "session/KeptRun.h"
#include "store/Settings.h"

namespace {
constexpr int kBackgroundPicture = 278;
constexpr int kFadeMilliseconds = 25;
} // namespace

LevelOpener::LevelOpener(GameApp& app, EventListener& timers, GameSession& session,
                         BoardPlay& board, BoardHelp& help, StatusPanel& status,
                         CompletionNotes& notes, GameSounds& sounds, GameScreenHooks& screen)
    : app_(app), timers_(timers), session_(session), board_(board), help_(help), status_(status),
      notes_(notes), sounds_(sounds), screen_(screen) {}

LevelOpener::~LevelOpener() {
    app_.removeTimer(kFadeTimer);
}

void LevelOpener::prepare() {
    background_ = Resources::picture("JPEG", kBackgroundPicture);
    board_.stage().painter().load();
}

void LevelOpener::begin(const GameStart& start) {
    app_.setBackgroundImage(background_);
    KeptRun::Beginning beginning = KeptRun::beginningOf(start, app_.settings());
    // The session must have its run before loadOwnPicture() asks for the picture id, and the
    // picture must be in the painter before startLevel() cuts the art.
    session_.begin(beginning.start, std::move(beginning.continued));
    loadOwnPicture();
    startLevel();
    screen_.syncPlayState();
}

// A run on the player's own picture finds it in the picture library; one
// that is gone (removed, or its file lost) leaves the colours to play.
void LevelOpener::loadOwnPicture() {
    const std::string& id = session_.run().pictureId();
    if (id.empty())
        return;
    const QImage picture = PictureLibrary().load(QString::fromStdString(id));
    if (!picture.isNull()) {
        board_.stage().painter().setOwnPicture(picture);
        return;
    }
    // The run gives up its picture before the box is shown, so the level started next is played on
    // colours.
    session_.dropPicture();
    messages().tellPictureGone();
}

GameMessages LevelOpener::messages() const {
    return GameMessages(app_.prompter(), app_.window());
}

void LevelOpener::makePreview(const Puzzle& board) {
    status_.makePreview(board_.stage().painter(), board, board_.stage().origin());
}

void LevelOpener::clear() {
    app_.removeTimer(kFadeTimer);
    help_.stopTimers();
    notes_.clear();
    board_.reset();
}

bool LevelOpener::startLevel() {
    board_.stage().clear();
    clear();
    const GameSession::Start started = session_.startLevel();
    // False is kept for a level that could not be shown; having no run, or a run that is over,
    // counts as true.
    if (started == GameSession::Start::NoRun)
        return true;
    if (started == GameSession::Start::RunOver) {
        screen_.returnToMenu();
        return true;
    }
    if (started != GameSession::Start::Started) {
        screen_.syncPlayState();
        const LevelEntry* entry = session_.run().current();
        messages().tellStartFault(started, entry ? entry->shape : 0);
        return false;
    }
    return showStartedLevel();
}

// The level the session made fades in; the board's art is cut for it first.
bool LevelOpener::showStartedLevel() {
    const LevelEntry& entry = *session_.run().current();
    const Puzzle& board = session_.level()->board();
    const bool marked = entry.background == 0 && app_.settings().markColours();
    status_.setLegendMarked(marked);
    // The session has already made the level, so it is dropped again when the stage cannot be set
    // up for it.
    if (!board_.stage().setUp(board, entry, marked)) {
        session_.dropLevel();
        return false;
    }
    // The preview is made with the painter's art, so it has to wait until setUp() has cut it.
    makePreview(board);
    board_.stage().startFadeIn();
    app_.addTimer(kFadeTimer, kFadeMilliseconds, &timers_);
    if (app_.settings().animation())
        sounds_.play(GameSounds::kLevelStartSound);
    screen_.syncPlayState();
    screen_.invalidateAll();
    return true;
}

void LevelOpener::fadeInTick() {
    // Only a board being prepared listens to this timer.
    if (!session_.level() || !session_.isSettingUp())
        return;
    BoardStage& stage = board_.stage();
    // One step is taken per tick, the fade first. The end is tested after the step, so the tick
    // that takes the last one also stops the timer and finishes the set-up; with nothing to
    // scramble, that is the last fade tick.
    if (!stage.isFadedIn())
        stage.fadeInStep(app_.settings().animation());
    else if (session_.isScrambling())
        session_.scrambleStep();
    if (stage.isFadedIn() && !session_.isScrambling()) {
        app_.removeTimer(kFadeTimer);
        session_.finishSetUp();
        screen_.syncPlayState();
    }
    screen_.invalidateBoard();
}

void LevelOpener::showMarksAsSet() {
    const LevelEntry* entry = session_.run().current();
    const Level* level = session_.level();
    if (!level || !entry || entry->background != 0)
        return;
    const bool marked = app_.settings().markColours();
    // Unchanged marks need no new art; the legend's flag serves as the record of how the board was
    // last cut.
    if (marked == status_.legendMarked())
        return;
    help_.hideHint();
    status_.setLegendMarked(marked);
    if (!board_.stage().cutAgain(level->board(), *entry, marked))
        return;
    makePreview(level->board());
    screen_.invalidateAll();
}
