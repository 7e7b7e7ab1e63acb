#pragma once
// A run of levels as the player lives it, with no widget and no timer: the
// one place where a level starts, is played, is helped, is solved, is left,
// is kept and is noted. Input comes in as values (a move, a command, a second
// of the clock, the answer to a question); what happens goes out as events
// at the moment the rules decide it, so a solve is recorded, noted and kept
// in the step that makes it, whatever the screen still animates.
#include "play/Level.h"
#include "play/LevelRun.h"
#include "session/Assist.h"
#include "session/SessionEvent.h"
#include "session/SessionView.h"
#include "session/SolveReport.h"
#include "store/KeptGameRecord.h"

#include <memory>
#include <optional>
#include <string>

class GameShelf;
class HistoryBook;
class KeptGameSink;
class RecordBook;

class GameSession {
  public:
    enum class Command { Undo, Redo, Hint, Solution, Restart, Leave };
    // What the player is asked before the session goes on; answer() takes the reply.
    enum class Question {
        ConfirmHint,     // help ends any record for the level
        ConfirmSolution, // likewise
        ConfirmRestart,
        ConfirmLeave,
        OfferSave,       // save the table's progress before leaving?
        LeaveUnsaved,    // the save was not written: leave anyway?
        LeaveOutOfMemory // the save ran out of memory: leave anyway?
    };
    // How starting the upcoming level went.
    enum class Start {
        Started,
        NoRun,        // no run is being played
        RunOver,      // past the last level: back to the menus
        InvalidShape, // the level names no shape; nothing is used up
        InvalidSize,  // the level names no tile size; nothing is used up
        NoSuchBoard,  // the shape has no board of that size; the level is used up
        NotMade,      // the board could not be made; the level is used up
    };

    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void happened(const SessionEvent& event) = 0;
    };

    struct Books {
        RecordBook& records;
        HistoryBook& history;
        GameShelf& shelf;
    };

    explicit GameSession(Books books);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void setListener(Listener* listener) { listener_ = listener; }
    // Told of every change worth keeping; may be none.
    void setKeeper(KeptGameSink* keeper) { keeper_ = keeper; }

    // The run: a start from the menus, with the kept game it goes on with (checked).
    void begin(const RunStart& start, std::optional<KeptGameRecord> continued = std::nullopt);
    // The upcoming level, made and being set up; the level before it ends here.
    Start startLevel();
    // The run's own picture is gone: the run plays the colours instead.
    void dropPicture() { run_.dropPicture(); }
    // The screen cannot show the level just made: it goes, used up.
    void dropLevel() { level_.reset(); }
    // Back to the menus; a level left once its clock ran is noted.
    void end();

    // Set-up: the scramble, a step at a time, then the level is ready.
    bool isScrambling() const;
    void scrambleStep();
    void finishSetUp();

    // Play.
    void start(); // the click on the start picture
    bool play(const Move& move);
    void setPaused(bool on);
    void tickSecond();
    // A command may first ask a question; none when it was done or refused.
    std::optional<Question> command(Command command);
    // The answer to a question; the next question, if any.
    std::optional<Question> answer(Question question, bool yes);

    // Help.
    bool putOutHint() { return assist_.putOutHint(); }
    bool isHintLit() const { return assist_.isHintLit(); }
    // The solution's next move when the screen is ready for it (the last move
    // landed); not ready, or no move left, ends the solution.
    void stepSolution(bool ready);
    void stopSolution() { assist_.stopSolution(); }
    bool isSolving() const { return assist_.isSolving(); }
    // A press that stops the solution only stops it: its release does nothing more.
    void notePress() { assist_.notePress(); }
    bool takeStoppingPress() { return assist_.takeStoppingPress(); }

    SessionView view() const;
    bool inProgress() const { return inProgress_; }
    bool hasLeft() const { return left_; }
    bool isSettingUp() const;
    bool levelInPlay() const;
    bool isPaused() const { return level_ && level_->isPaused(); }
    const Level* level() const { return level_.get(); }
    const LevelRun& run() const { return run_; }
    // What the completion picture says; none before the level is solved.
    const std::optional<SolveReport>& solveReport() const { return report_; }
    // The code of the level's scramble ("1EMS-1TVS-MAZ4"); empty when it has none.
    std::string gameCodeText() const;
    // The game as the keeper writes it now; none when there is nothing to go on with.
    std::optional<KeptGameRecord> keptRecord() const;

  private:
    void tell(const SessionEvent& event);
    void moved(const Move& move, int movesBefore, int percentBefore);
    void lightHint();
    void leave();
    // What a leave asks after the player said yes to leaving.
    std::optional<Question> offerSave();
    std::optional<Question> save();
    void restart();
    void recordSolve();
    void noteSolve();
    void noteLeftLevel();
    bool isDayPuzzle() const;
    std::string recordsKey() const;
    std::string historyKey() const;
    void keepChanged();
    void keepNow();

    Books books_;
    Listener* listener_ = nullptr;
    KeptGameSink* keeper_ = nullptr;
    LevelRun run_;
    std::unique_ptr<Level> level_;
    Assist assist_;
    std::optional<SolveReport> report_;
    bool inProgress_ = false;
    bool left_ = false;
    bool settingUp_ = false;
    bool levelNoted_ = false; // the history has this level's line
    // The kept game this run goes on with, until its level starts; then the
    // kept game of the level in play, while it is that level.
    std::optional<KeptGameRecord> nextContinued_;
    std::optional<KeptGameRecord> continued_;
};
