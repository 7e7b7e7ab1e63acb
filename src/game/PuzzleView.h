#pragma once
// The game screen: sets up levels, fades them in and scrambles them, turns the
// player's press, drag and release into animated line moves, keeps the clock
// and tells the status panel and the toolbar what to show, and runs the quit dialogue.
#include "app/Screen.h"
#include "core/Geometry.h"
#include "game/Assist.h"
#include "game/BoardInput.h"
#include "game/BoardPainter.h"
#include "game/CompletionNotes.h"
#include "game/GameKeeper.h"
#include "game/GameReadouts.h"
#include "game/GameStart.h"
#include "game/MoveAnimation.h"
#include "game/StatusPanel.h"
#include "game/Toolbar.h"
#include "platform/Picture.h"
#include "platform/Surface.h"
#include "play/BoardCursor.h"
#include "play/Level.h"
#include "play/LevelRun.h"
#include "play/LevelTable.h"
#include "puzzle/BoardTypes.h"
#include "puzzle/Puzzle.h"
#include <QFont>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QObject;
class Settings;

class PuzzleView : public Screen {
  public:
    static constexpr int kFadeTimer = 5000;
    static constexpr int kPressTimer = 5001;
    static constexpr int kMoveTimer = 5002;
    static constexpr int kClockTimer = 5003;
    static constexpr int kHintTimer = 5004;     // the lit hint goes out
    static constexpr int kSolutionTimer = 5005; // the next move of the solution
    static constexpr int kHelpCommand = Toolbar::kHelpCommand;
    static constexpr int kOptionsCommand = Toolbar::kOptionsCommand;
    static constexpr int kMuteCommand = Toolbar::kMuteCommand;
    static constexpr int kPauseCommand = Toolbar::kPauseCommand;
    static constexpr int kLeaveCommand = Toolbar::kLeaveCommand;
    static constexpr int kUndoCommand = Toolbar::kUndoCommand;
    static constexpr int kRedoCommand = Toolbar::kRedoCommand;
    static constexpr int kHintCommand = Toolbar::kHintCommand;
    static constexpr int kSolutionCommand = Toolbar::kSolutionCommand;
    static constexpr int kRestartCommand = Toolbar::kRestartCommand;
    static constexpr int kBoardSize = 336;
    static constexpr int kLineCapacity = Level::kLineCapacity;
    static constexpr int kLevelStartSound = 273;
    static constexpr int kMoveSound = 275;

    PuzzleView(ScreenController& controller, GameApp& app);
    ~PuzzleView() override;

    bool onCommand(int id, int notifyCode, std::intptr_t control) override;
    bool onClose() override;
    bool onPaint(Canvas& dc, const Rect* updateRect) override;
    bool onMouseDown(unsigned keys, unsigned x, unsigned y) override;
    bool onMouseDrag(unsigned keys, unsigned x, unsigned y) override;
    bool onMouseUp(unsigned keys, unsigned x, unsigned y) override;
    bool onTimer(int timerId, std::intptr_t param) override;
    bool onKeyDown(unsigned key, unsigned keys) override;
    bool activate() override;
    bool deactivate() override;

    // The game the menus chose, begun when the screen next shows.
    void startNext(GameStart start) { nextStart_ = std::move(start); }

    // Level set-up.
    void beginGame(const GameStart& start);
    bool startLevel();
    void returnToMenu();

    // Screen helpers.
    void invalidateAll();
    void invalidateBoard();
    void setPaused(bool on);
    bool showOptions();

    // Play.
    void drawMoveFeedback(Canvas& dc);
    // The cell under a window pixel; none where no tile is drawn.
    CellPos cellAtWindowPoint(unsigned x, unsigned y) const;
    // A cell's centre in the window.
    Point cellCentre(CellPos cell) const;

    // "hh:mm:ss", hours growing past two digits.
    static std::string formatClock(int seconds) { return StatusPanel::formatClock(seconds); }

    // What the screen shows and holds, for the status display's readers and tests.
    // The rules' board, the one record of where each tile stands.
    const Puzzle* puzzle() const { return level_ ? &level_->board() : nullptr; }
    const BoardPainter& painter() const { return painter_; }
    const Level* level() const { return level_.get(); }
    const LevelEntry* currentEntry() const { return run_.current(); }
    // The id of the player's own picture this game is played on; empty for the game's own.
    const std::string& pictureId() const { return run_.pictureId(); }
    Point boardOrigin() const { return painter_.origin(); }
    int nextLevel() const { return run_.nextLevel(); }
    bool gameInProgress() const { return gameInProgress_; }
    int elapsedSeconds() const { return level_ ? level_->seconds() : 0; }
    int moveCount() const { return shownMoves_; }
    int percentCorrect() const { return shownPercent_; }
    int scrambleLeft() const { return level_ ? level_->scrambleLeft() : 0; }
    float fadeLevel() const { return fadeLevel_; }
    bool isBusy() const { return settingUp() || flight_.isRunning(); }
    bool isPaused() const { return level_ && level_->isPaused(); }
    bool isSolved() const { return level_ && level_->isSolved() && !flight_.isRunning(); }
    bool isWaitingForStart() const {
        return level_ && level_->phase() == Level::Phase::WaitingForStart && !settingUp();
    }
    bool isMoveAnimating() const { return flight_.isRunning(); }
    bool isMovePrepared() const { return input_.chosenMove().has_value(); }
    bool isMuted() const { return muted_; }
    bool isShowingSolution() const { return assist_.isSolving(); }
    bool isHintLit() const { return assist_.isHintLit(); }
    // What the completion picture says of records, for tests.
    const std::vector<std::string>& completionNotes() const { return notes_.lines(); }
    // The keyboard's cell, shown once a key has been used on the board.
    CellPos cursorCell() const { return input_.cursorCell(); }
    bool isCursorShown() const { return input_.isCursorShown(); }
    bool isTileTaken() const { return input_.isTileTaken(); }
    // The level is being played: started, not paused, not solved; a move in
    // flight counts. The toolbar is enabled exactly then, and the clock runs.
    bool levelInPlay() const;
    const Surface& previewSurface() const { return status_.preview(); }
    const ShapedButton& toolbarButton(int commandId) const { return toolbar_.button(commandId); }
    // The game as it is kept on disk after every change.
    GameKeeper& keeper() { return keeper_; }

    // The code of the level's scramble ("1EMS-1TVS-MAZ4"); empty when it has
    // none (a resumed game). Ctrl+C copies it.
    std::string gameCodeText() const;
    // The game as the keeper writes it now; none when there is nothing to go on with.
    std::optional<KeptGameRecord> keptRecord() const;
    const std::string& completionFooter() const { return notes_.footer(); }

  private:
    class ClockHold;
    class SolutionKeyStop;

    // Set-up.
    void clearMoveState();
    void showSetupError(const char* text, const char* caption);
    void showInvalidSize(int shape);
    void loadOwnPicture();
    // The quit dialogue: true when the player leaves.
    bool askToLeave();
    // Null when saved; else the question that asks whether to exit unsaved.
    const char* saveGame();
    bool settingUp() const;

    // The clock and toolbar follow the level's state.
    void syncPlayState();
    void syncClock();
    bool clockRunning() const;
    void refreshStatus();
    // The board's place in the window: hexagons of two sizes sit lower and to the right.
    static Point originFor(const LevelEntry& entry);

    // Moves.
    BoardPoint toBoardPoint(unsigned x, unsigned y) const;
    bool acceptsPlay() const;
    void fadeInTick();
    void fadeTick();
    void startFade(float animatedStep, float quickStep);
    void endFade();
    void animateMove(const Move& move);
    void animationTick();
    void finishMove();
    int animationSteps() const;

    // Keys (the board's cursor, the overlays and the toolbar).
    bool toolbarKey(unsigned key, unsigned keys);
    bool boardKey(unsigned key);
    void chooseLine(Direction d);
    void makeKeyMove();
    void putTileBack();
    void putTileBackAtOnce();
    void dimForPress(bool dim);
    void drawCursor(Canvas& dc);

    // Painting.
    StatusPanel::Figures statusFigures(const LevelEntry& entry) const;
    void drawOverlays(Canvas& dc) const;
    void overlayClick(unsigned x, unsigned y);
    bool onBoard(unsigned x, unsigned y) const;

    // Graphics (made when the screen is first shown).
    void prepare();
    void watchKeysDuringSolution();
    void stepThroughHistory(int commandId);

    // Help towards the solved board, and records of solves without it.
    void showHint();
    void hideHint();
    bool agreesToHelp(const char* question, const char* caption);
    void askAndShowHint();
    void askAndShowSolution();
    void playNextSolutionMove();
    void stopSolution();
    void recordSolve();
    // The history's line of a level that ends: solved, or left after its clock started.
    void noteSolve();
    void noteLeftLevel();
    bool isDayPuzzle() const;
    std::string recordsKey() const;
    std::string historyKey() const;
    void copyGameCode();
    // Back to the level's scrambled start, once the player agrees.
    void restartLevel();

    // Screen readers: the status, notices and the cursor's cell.
    void tellReaders();
    // A change of the colour marks shows on the board, preview and legend at once.
    void showMarksAsSet();

    Settings& settings_;
    bool prepared_ = false;
    bool muted_ = false;
    Rect clientRect_;

    // Pictures and lists, loaded once.
    Picture backgroundPicture_;
    BoardPainter painter_;
    StatusPanel status_;
    Toolbar toolbar_;

    // The game and its level: the rules, whose board the painter draws.
    LevelRun run_;
    std::unique_ptr<Level> level_;
    bool gameInProgress_ = false;
    int shownMoves_ = 0;
    int shownPercent_ = 0;
    bool clockHeld_ = false; // a dialog over the board stops the clock
    Assist assist_;
    CompletionNotes notes_;
    std::unique_ptr<QObject> solutionKeyStop_;
    GameReadouts readouts_;
    bool levelNoted_ = false; // the history has this level's line
    // The kept game this run goes on with, until its level starts; then the
    // kept game of the level in play, while it is that level.
    std::optional<KeptGameRecord> nextContinued_;
    GameStart nextStart_;
    std::optional<KeptGameRecord> continued_;

    // Press, drag and the move in flight.
    BoardInput input_;
    // The lit line that a drag or a taken tile chooses.
    int lineCount_ = 0;
    std::array<CellPos, kLineCapacity> lineCells_{};
    MoveAnimation flight_;
    bool fadingIn_ = false;
    float fadeLevel_ = 1.0f;
    float fadeStep_ = 0.0f;
    bool fading_ = false;

    GameKeeper keeper_; // last: it reads the run and the level until it goes
};

// While a dialog stands over the board the clock stops; afterwards it runs
// again only if the level is still in play.
class PuzzleView::ClockHold {
  public:
    explicit ClockHold(PuzzleView& view) : view_(view) {
        view_.clockHeld_ = true;
        view_.syncClock();
    }
    ~ClockHold() {
        view_.clockHeld_ = false;
        view_.syncPlayState();
    }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

  private:
    PuzzleView& view_;
};
