/*
 * Runs a game from begin to leave: it holds the level in play, checks requests against its state
 * and reports what happened to a listener. begin sets up the run, startLevel brings in each level,
 * and finishSetUp must follow, once the scramble is over, before start or play has any effect.
 * Moves, undo, redo and solution steps all end in moved, which tells the listener, books a solve
 * and keeps the game. command and answer pass questions back until nothing is left to ask.
 * levelNoted_ lets a level reach the history at most once.
 */
#include "session/GameSession.h"

#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "play/LevelTable.h"
#include "play/Records.h"
#include "session/GameShelf.h"
#include "session/HistoryBook.h"
#include "session/KeptGameSink.h"
#include "session/KeptRun.h"
#include "session/RecordBook.h"

#include <array>
#include <new>
#include <utility>

GameSession::GameSession(Books books) : books_(books) {}

GameSession::~GameSession() = default;

void GameSession::tell(const SessionEvent& event) {
    if (listener_)
        listener_->happened(event);
}

void GameSession::keepChanged() {
    if (keeper_)
        keeper_->changed();
}

void GameSession::keepNow() {
    if (keeper_)
        keeper_->keepNow();
}

// --- The run and its levels.

void GameSession::begin(const RunStart& start, std::optional<KeptGameRecord> continued) {
    if (inProgress_)
        end(); // the run before ends here, noted as it stood
    // Waits here until startLevel takes it, so it applies to the run's first level and to no later
    // one.
    nextContinued_ = std::move(continued);
    run_.begin(start);
    inProgress_ = true;
    left_ = false;
}

GameSession::Start GameSession::startLevel() {
    // Must come first: it reads the old level, its entry in the run and levelNoted_, all of which
    // change below.
    noteLeftLevel();
    levelNoted_ = false;
    continued_ = std::exchange(nextContinued_, std::nullopt);
    level_.reset();
    assist_.clear();
    report_.reset();
    settingUp_ = false;
    if (!run_.isActive())
        return Start::NoRun;
    const LevelEntry* entry = run_.upcoming();
    if (!entry)
        return Start::RunOver;
    // These two refusals return before startUpcoming, so the run still stands at the same level,
    // unlike after NoSuchBoard or NotMade.
    if (entry->shape < 0 || entry->shape > 2)
        return Start::InvalidShape;
    if (entry->tileSize < 0 || entry->tileSize > 4)
        return Start::InvalidSize;
    // Like a board that cannot be made, an unknown size still uses up its level.
    const bool sized = gridParameter(entry->shape, entry->tileSize) != 0;
    level_ = run_.startUpcoming(books_.shelf.scrambleCounts(), std::move(level_));
    if (!sized) {
        level_.reset();
        return Start::NoSuchBoard;
    }
    if (!level_)
        return Start::NotMade;
    // Set before the event, so a listener that asks for the view sees the level as being set up.
    settingUp_ = true;
    tell({SessionEvent::Kind::LevelStarted});
    keepChanged();
    return Start::Started;
}

void GameSession::end() {
    // Noting a level needs run_.current(), so it is done before the run ends.
    noteLeftLevel();
    run_.end();
    assist_.clear();
    inProgress_ = false;
}

bool GameSession::isScrambling() const {
    return level_ && level_->phase() == Level::Phase::SettingUp;
}

void GameSession::scrambleStep() {
    if (isScrambling())
        level_->scrambleStep();
}

void GameSession::finishSetUp() {
    // Two things must be over: the level's own scramble, and whatever the caller waits for before
    // calling this. Until then isSettingUp holds, and keptRecord goes on returning a continued
    // game's old record.
    if (!settingUp_ || isScrambling())
        return;
    settingUp_ = false;
    keepChanged();
}

bool GameSession::isSettingUp() const {
    return settingUp_ || isScrambling();
}

bool GameSession::levelInPlay() const {
    return inProgress_ && level_ && level_->phase() == Level::Phase::Playing &&
           !level_->isPaused() && !isSettingUp();
}

// --- Play.

void GameSession::start() {
    if (level_ && level_->phase() == Level::Phase::WaitingForStart && !isSettingUp())
        level_->start();
}

bool GameSession::play(const Move& move) {
    if (!levelInPlay())
        return false;
    // Read before the move, since the event reports the figures as they were.
    const int movesBefore = level_->moveCount();
    const int percentBefore = level_->percentCorrect();
    if (!level_->play(move))
        return false;
    moved(move, movesBefore, percentBefore);
    return true;
}

// The solve counts the moment the rules say so: an ending while the screen
// still shows the move loses nothing.
void GameSession::moved(const Move& move, int movesBefore, int percentBefore) {
    std::array<CellPos, Level::kLineCapacity> cells{};
    const int count = level_->lineOf(move, cells);
    SessionEvent event{SessionEvent::Kind::MoveMade, move};
    // The span points at the local array, so the line is good only while the listener's call runs;
    // a listener that needs it later must copy the cells.
    event.line = std::span<const CellPos>(cells.data(), size_t(count));
    event.movesBefore = movesBefore;
    event.percentBefore = percentBefore;
    tell(event);
    // Booked before Solved is told, so the report is ready when the listener hears of it.
    if (level_->isSolved())
        recordSolve();
    keepNow();
    if (level_->isSolved())
        tell({SessionEvent::Kind::Solved, move});
}

void GameSession::setPaused(bool on) {
    if (!level_)
        return;
    level_->setPaused(on);
    keepChanged();
}

void GameSession::tickSecond() {
    if (!levelInPlay())
        return;
    level_->tickClock();
    if (keeper_)
        keeper_->clockTicked(level_->seconds());
}

std::optional<GameSession::Question> GameSession::command(Command command) {
    // Leaving is handled ahead of the levelInPlay check, so that it works during a pause or a
    // set-up and after a solve. The solution stops first, or it would play on behind the question.
    if (command == Command::Leave) {
        if (!inProgress_) {
            leave();
            return std::nullopt;
        }
        assist_.stopSolution();
        return Question::ConfirmLeave;
    }
    if (!levelInPlay())
        return std::nullopt;
    switch (command) {
    case Command::Undo:
    case Command::Redo: {
        const int movesBefore = level_->moveCount();
        const int percentBefore = level_->percentCorrect();
        const std::optional<Move> move = command == Command::Undo ? level_->undo() : level_->redo();
        if (move)
            moved(*move, movesBefore, percentBefore);
        return std::nullopt;
    }
    case Command::Hint:
        if (!level_->canHint())
            return std::nullopt;
        // Asked only while the level may still set a record: after that, hints come at once.
        if (!level_->isAssisted())
            return Question::ConfirmHint;
        lightHint();
        return std::nullopt;
    case Command::Solution:
        return level_->canHint() ? std::optional(Question::ConfirmSolution) : std::nullopt;
    case Command::Restart:
        return level_->canRestart() ? std::optional(Question::ConfirmRestart) : std::nullopt;
    case Command::Leave:
        break;
    }
    return std::nullopt;
}

std::optional<GameSession::Question> GameSession::answer(Question question, bool yes) {
    // An answer may bring the next question: yes to ConfirmLeave gives OfferSave for a table
    // level, yes to that saves, and a failed save gives LeaveUnsaved, where yes leaves and no
    // keeps the level. Hint and solution check canHint again because the level may have changed
    // while the question stood.
    switch (question) {
    case Question::ConfirmHint:
        if (yes && level_ && level_->canHint())
            lightHint();
        return std::nullopt;
    case Question::ConfirmSolution:
        if (yes && level_ && level_->canHint()) {
            assist_.startSolution(*level_);
            // startSolution has marked the level as helped, and that is kept before the first of
            // its moves is played.
            keepNow();
        }
        return std::nullopt;
    case Question::ConfirmRestart:
        if (yes)
            restart();
        return std::nullopt;
    case Question::ConfirmLeave:
        return yes ? offerSave() : std::nullopt;
    case Question::OfferSave:
        if (!yes) {
            leave();
            return std::nullopt;
        }
        return save();
    case Question::LeaveUnsaved:
    case Question::LeaveOutOfMemory:
        if (yes)
            leave();
        return std::nullopt;
    }
    return std::nullopt;
}

// Only the table's progress can be saved; a custom level just ends.
std::optional<GameSession::Question> GameSession::offerSave() {
    if (!run_.isLevelTable() || !level_) {
        leave();
        return std::nullopt;
    }
    return Question::OfferSave;
}

std::optional<GameSession::Question> GameSession::save() {
    if (!level_) {
        leave();
        return std::nullopt;
    }
    try {
        if (books_.shelf.save(run_.savedPosition(*level_))) {
            levelNoted_ = true; // the saved game goes on later: its end is noted then
            leave();
            return std::nullopt;
        }
    } catch (const std::bad_alloc&) {
        return Question::LeaveOutOfMemory;
    }
    // The game would be lost on the way out: the player decides.
    return Question::LeaveUnsaved;
}

// A leave the player chose, saved or not, forgets the kept game.
void GameSession::leave() {
    // Adds no line after a successful save, which has already set levelNoted_. inProgress_ is not
    // cleared here: that is left to end.
    noteLeftLevel();
    if (keeper_)
        keeper_->forget();
    left_ = true;
    tell({SessionEvent::Kind::Left});
}

void GameSession::restart() {
    assist_.putOutHint();
    if (!level_ || !level_->restart())
        return;
    keepNow();
    tell({SessionEvent::Kind::Restarted});
}

// --- Help.

void GameSession::lightHint() {
    SessionEvent event{SessionEvent::Kind::HintLit};
    // The line points into storage that assist_ owns and is overwritten by the next hint. It is
    // empty when the level has no hint, and the event is told all the same.
    event.line = assist_.lightHint(*level_);
    keepNow(); // the level is helped from here
    tell(event);
}

void GameSession::stepSolution(bool ready) {
    if (!level_) {
        assist_.stopSolution();
        return;
    }
    const int movesBefore = level_->moveCount();
    const int percentBefore = level_->percentCorrect();
    // A false second argument ends the solution, so a pause or a caller that is not ready stops it
    // for good rather than for one step.
    if (const std::optional<Move> move = assist_.playNextMove(*level_, ready && levelInPlay()))
        moved(*move, movesBefore, percentBefore);
}

// --- Records, the history and the game's code.

// A solve without help may set records; the report says how it went.
void GameSession::recordSolve() {
    // report_ stays set until startLevel clears it, so a level books one solve at most.
    if (!level_ || !run_.current() || report_)
        return;
    const std::string key = recordsKey();
    SolveReport report;
    report.helped = level_->isAssisted();
    if (!report.helped) {
        const Records::Outcome outcome =
            books_.records.submit(key, level_->seconds(), level_->moveCount());
        report.newBestTime = outcome.newBestTime;
        report.newFewestMoves = outcome.fewestMoves;
    }
    // Read after submit, so that a record just set is among the bests; a helped solve skips submit
    // but still gets them in its report.
    if (const auto time = books_.records.bestTime(key))
        report.bestSeconds = time->value;
    if (const auto fewest = books_.records.fewestMoves(key))
        report.fewestMoves = fewest->value;
    // report_ must be filled first, as noteSolve writes the days in a row and the game's code into
    // it.
    report_ = std::move(report);
    noteSolve();
}

void GameSession::noteSolve() {
    if (levelNoted_)
        return;
    levelNoted_ = true;
    books_.history.note(historyKey(), level_->seconds(), level_->moveCount(),
                        level_->isAssisted() ? SolveEntry::Outcome::Helped
                                             : SolveEntry::Outcome::Solved);
    if (isDayPuzzle()) {
        report_->dayPuzzle = true;
        // The history is asked after the solve is noted, so that today's puzzle can count in the
        // row.
        report_->daysInRow = DayPuzzle::daysInRow(books_.history.solvedDays(), DayPuzzle::today());
    }
    report_->code = gameCodeText();
}

// A level given up once its clock ran still counts as played.
void GameSession::noteLeftLevel() {
    // A level still waiting for its start leaves no line, and a solved one has its own.
    // startLevel, end and leave all call this, so the flag keeps the line single.
    if (levelNoted_ || !level_ || !run_.current() || level_->isSolved() ||
        level_->phase() != Level::Phase::Playing)
        return;
    levelNoted_ = true;
    books_.history.note(historyKey(), level_->seconds(), level_->moveCount(),
                        SolveEntry::Outcome::Left);
}

bool GameSession::isDayPuzzle() const {
    return run_.customStart() && run_.customStart()->day;
}

// Where the run's records are kept: its table level, the day's puzzle, the
// player's picture or the custom choice.
std::string GameSession::recordsKey() const {
    // nextLevel() is already one past the level in play and the keys count from 0: during the
    // third level it gives 3, and the key's index is 2. The order below matters too, since the
    // day's puzzle is also a custom start and would otherwise go on to the picture or custom key.
    // Callers must have checked run_.current(), which those last two dereference.
    if (run_.isLevelTable())
        return Records::levelKey(run_.nextLevel() - 1);
    if (isDayPuzzle())
        return DayPuzzle::kRecordsKey;
    if (!run_.pictureId().empty())
        return Records::pictureKey(*run_.current(), run_.pictureId());
    return Records::customKey(*run_.current());
}

// The history tells one day's puzzle from another.
std::string GameSession::historyKey() const {
    return isDayPuzzle() ? DayPuzzle::historyKey(run_.customStart()->day) : recordsKey();
}

// A continued level was not scrambled here: its code is the one kept with it.
std::string GameSession::gameCodeText() const {
    if (!level_)
        return {};
    // The level's own code comes first, then the kept one; the text is empty when there is
    // neither.
    std::optional<GameCode> code = GameCode::ofLevel(*level_);
    if (!code && continued_)
        code = KeptRun::codeOf(*continued_);
    return code ? code->text() : std::string();
}

// Until the continued level is set up, the kept record stays the one it goes
// on with: an ending during its fade-in loses nothing.
std::optional<KeptGameRecord> GameSession::keptRecord() const {
    if (continued_ && (!level_ || isSettingUp()))
        return continued_;
    return KeptRun::recordOf(run_, level_.get(), gameCodeText());
}

SessionView GameSession::view() const {
    SessionView view;
    view.inProgress = inProgress_;
    view.levelNumber = run_.nextLevel();
    view.hintLit = assist_.isHintLit();
    view.solving = assist_.isSolving();
    // Without a level the fields below keep their defaults.
    if (!level_)
        return view;
    view.hasLevel = true;
    view.entry = run_.current();
    view.settingUp = isSettingUp();
    view.waitingForStart = level_->phase() == Level::Phase::WaitingForStart && !view.settingUp;
    view.paused = level_->isPaused();
    view.solved = level_->isSolved();
    view.inPlay = levelInPlay();
    view.canUndo = level_->canUndo();
    view.canRedo = level_->canRedo();
    view.canHint = level_->canHint();
    view.canRestart = level_->canRestart();
    view.helped = level_->isAssisted();
    view.moves = level_->moveCount();
    view.percent = view.settingUp ? 0 : level_->percentCorrect();
    view.seconds = level_->seconds();
    view.scrambleLeft = level_->scrambleLeft();
    return view;
}
