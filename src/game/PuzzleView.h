#pragma once
// The game screen: shows a game session. It hands the mouse and keys to its
// parts (the board in play, the toolbar's commands, help on the board), shows
// the session's events, paints the board, status and pictures over it, and
// tells screen readers what the status shows. It opens each level through
// LevelOpener. Every decision is the session's.
#include "app/PanelText.h"
#include "app/Screen.h"
#include "core/Geometry.h"
#include "game/BoardHelp.h"
#include "game/BoardPlay.h"
#include "game/CompletionNotes.h"
#include "game/GameClock.h"
#include "game/GameReadouts.h"
#include "game/GameScreenHooks.h"
#include "game/GameSounds.h"
#include "game/LevelOpener.h"
#include "game/StatusPanel.h"
#include "game/Toolbar.h"
#include "game/ToolbarCommands.h"
#include "platform/Surface.h"
#include "play/Level.h"
#include "play/LevelTable.h"
#include "puzzle/BoardTypes.h"
#include "puzzle/Puzzle.h"
#include "session/GameKeeper.h"
#include "session/GameSession.h"
#include "session/GameStart.h"
#include "session/SettingsRecordBook.h"
#include "session/SettingsShelf.h"
#include "session/SolveLog.h"

#include <optional>
#include <string>
#include <vector>

class Settings;

class PuzzleView : public Screen, private GameSession::Listener, private GameScreenHooks {
  public:
    static constexpr int kFadeTimer = LevelOpener::kFadeTimer;
    static constexpr int kPressTimer = BoardPlay::kPressTimer;
    static constexpr int kMoveTimer = BoardPlay::kMoveTimer;
    static constexpr int kClockTimer = GameClock::kClockTimer;
    static constexpr int kHintTimer = BoardHelp::kHintTimer;
    static constexpr int kSolutionTimer = BoardHelp::kSolutionTimer;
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

    // The run's next level; false when it could not be shown.
    bool startLevel() { return opener_.startLevel(); }
    void returnToMenu() override;

    void invalidateAll() override;
    void invalidateBoard() override;
    void setPaused(bool on) override;
    bool showOptions() override;

    // Play.
    // The cell under a window pixel; none where no tile is drawn.
    CellPos cellAtWindowPoint(unsigned x, unsigned y) const;
    // A cell's centre in the window.
    Point cellCentre(CellPos cell) const;

    // "hh:mm:ss", hours growing past two digits.
    static std::string formatClock(int seconds) { return PanelText::clock(seconds); }

    // What the screen shows, for the status display's readers and tests.
    const GameSession& session() const { return session_; }
    // The rules' board, the one record of where each tile stands.
    const Puzzle* puzzle() const { return level() ? &level()->board() : nullptr; }
    const BoardPainter& painter() const { return board_.stage().painter(); }
    const Level* level() const { return session_.level(); }
    const LevelEntry* currentEntry() const { return session_.run().current(); }
    // The id of the player's own picture this game is played on; empty for the game's own.
    const std::string& pictureId() const { return session_.run().pictureId(); }
    Point boardOrigin() const { return board_.stage().origin(); }
    int nextLevel() const { return session_.run().nextLevel(); }
    bool gameInProgress() const { return session_.inProgress(); }
    int elapsedSeconds() const { return level() ? level()->seconds() : 0; }
    // The figures shown follow a move once it has landed.
    int moveCount() const { return shownFigures().moves; }
    int percentCorrect() const { return shownFigures().percent; }
    int scrambleLeft() const { return level() ? level()->scrambleLeft() : 0; }
    float fadeLevel() const { return board_.stage().brightness(); }
    bool isBusy() const { return settingUp() || board_.isFlying(); }
    bool isPaused() const { return session_.isPaused(); }
    bool isSolved() const { return level() && level()->isSolved() && !board_.isFlying(); }
    bool isWaitingForStart() const {
        return level() && level()->phase() == Level::Phase::WaitingForStart && !settingUp();
    }
    bool isMoveAnimating() const { return board_.isFlying(); }
    bool isMovePrepared() const { return board_.input().chosenMove().has_value(); }
    bool isMuted() const { return sounds_.isMuted(); }
    bool isShowingSolution() const { return session_.isSolving(); }
    bool isHintLit() const { return session_.isHintLit(); }
    // What the completion picture says of records, for tests.
    const std::vector<std::string>& completionNotes() const { return notes_.lines(); }
    // The keyboard's cell, shown once a key has been used on the board.
    CellPos cursorCell() const { return board_.input().cursorCell(); }
    bool isCursorShown() const { return board_.input().isCursorShown(); }
    bool isTileTaken() const { return board_.isTileTaken(); }
    // The level is being played: started, not paused, not solved; a move in
    // flight counts. The toolbar is enabled exactly then, and the clock runs.
    bool levelInPlay() const { return session_.levelInPlay(); }
    const Surface& previewSurface() const { return status_.preview(); }
    const ShapedButton& toolbarButton(int commandId) const { return toolbar_.button(commandId); }
    // The game as it is kept on disk after every change.
    GameKeeper& keeper() { return keeper_; }

    // The code of the level's scramble ("1EMS-1TVS-MAZ4"); empty when it has
    // none (a resumed game). Ctrl+C copies it.
    std::string gameCodeText() const { return session_.gameCodeText(); }
    // The game as the keeper writes it now; none when there is nothing to go on with.
    std::optional<KeptGameRecord> keptRecord() const { return session_.keptRecord(); }
    const std::string& completionFooter() const { return notes_.footer(); }

  private:
    struct Figures {
        int moves = 0;
        int percent = 0;
    };

    // The session's events, shown.
    void happened(const SessionEvent& event) override;
    void showMoveMade(const SessionEvent& event);
    void showRestarted();

    bool settingUp() const { return session_.isSettingUp(); }
    Figures shownFigures() const;

    // The toolbar, the clock and the readers follow the level's state.
    void syncPlayState() override;

    // Moves.
    bool acceptsPlay() const override;
    void finishMove() override;
    int animationSteps() const;

    // The board's keys stand for a press, a drag and a release.
    bool boardKey(unsigned key);

    // Painting.
    StatusPanel::Figures statusFigures(const LevelEntry& entry) const;
    void drawOverlays(Canvas& dc) const;
    void overlayClick(unsigned x, unsigned y);

    // Graphics (made when the screen is first shown).
    void prepare();
    void copyGameCode();

    // Screen readers: the status, notices and the cursor's cell.
    void tellReaders() override;

    Settings& settings_;
    bool prepared_ = false;

    StatusPanel status_;
    Toolbar toolbar_;

    // The session, and the books it keeps its records, history and saved game in.
    SettingsRecordBook records_;
    SolveLog history_;
    SettingsShelf shelf_;
    GameSession session_;
    BoardPlay board_;
    CompletionNotes notes_;
    GameReadouts readouts_;
    GameSounds sounds_;
    GameClock clock_;
    BoardHelp help_;
    LevelOpener opener_;
    ToolbarCommands commands_;
    GameStart nextStart_;

    // While a move flies, the figures stand as they were before it.
    Figures flightFigures_;

    GameKeeper keeper_; // last: it reads the session until it goes
};
