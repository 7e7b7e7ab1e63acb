#pragma once
// The game screen: sets up levels, fades them in and scrambles them, turns the
// player's press, drag and release into animated line moves, keeps the clock
// and the status display, and runs the toolbar and the quit dialogue.
#include "app/ButtonImageSet.h"
#include "app/Screen.h"
#include "app/ShapedButton.h"
#include "app/Surface.h"
#include "game/LevelTable.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "puzzle/BoardTypes.h"
#include "puzzle/Puzzle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Settings;

class PuzzleView : public Screen {
  public:
    static constexpr int kFadeTimer = 5000;
    static constexpr int kPressTimer = 5001;
    static constexpr int kMoveTimer = 5002;
    static constexpr int kClockTimer = 5003;
    static constexpr int kHelpCommand = 1228;
    static constexpr int kOptionsCommand = 1229;
    static constexpr int kMuteCommand = 1230;
    static constexpr int kPauseCommand = 1231;
    static constexpr int kLeaveCommand = 1232;
    static constexpr int kBoardSize = 336;
    static constexpr int kLineCapacity = 1000;

    PuzzleView(ScreenController& controller, GameApp& app);
    ~PuzzleView() override;

    bool onCommand(int id, int notifyCode, std::intptr_t control) override;
    bool onClose() override;
    bool onPaint(Canvas& dc, const Rect* updateRect) override;
    bool onMouseDown(unsigned keys, unsigned x, unsigned y) override;
    bool onMouseDrag(unsigned keys, unsigned x, unsigned y) override;
    bool onMouseUp(unsigned keys, unsigned x, unsigned y) override;
    bool onTimer(int timerId, std::intptr_t param) override;
    bool activate() override;
    bool deactivate() override;

    // Level set-up.
    void beginGame();
    bool startLevel();
    void returnToMenu();
    bool createHexagonPuzzle(int tileSize);
    bool createSquarePuzzle(int tileSize);
    bool createTrianglePuzzle(int tileSize);

    // Screen helpers.
    void setToolbarEnabled(bool on);
    void setToolbarVisible(bool on);
    void startClock();
    void stopClock();
    void invalidateAll();
    void invalidateBoard();
    void drawCentred(Canvas& dc, const Picture& picture) const;
    void setPaused(bool on);
    bool showOptions();

    // Play.
    void drawMoveFeedback(Canvas& dc);

    // Graphics.
    void drawPreview(Canvas& dc) const;

    // "hh:mm:ss", hours growing past two digits.
    static std::string formatClock(int seconds);

    // What the screen shows and holds, for the status display's readers and tests.
    const Puzzle* puzzle() const { return puzzle_.get(); }
    const LevelEntry* currentEntry() const;
    Point boardOrigin() const { return boardOrigin_; }
    int nextLevel() const { return nextLevel_; }
    bool gameInProgress() const { return gameInProgress_; }
    int elapsedSeconds() const { return elapsedSeconds_; }
    int moveCount() const { return moveCount_; }
    int percentCorrect() const { return percentCorrect_; }
    int scrambleLeft() const { return scrambleLeft_; }
    float fadeLevel() const { return fadeLevel_; }
    bool isBusy() const { return busy_; }
    bool isPaused() const { return paused_; }
    bool isSolved() const { return solved_; }
    bool isWaitingForStart() const { return waitingForStart_; }
    bool isMoveAnimating() const { return lineAnimating_; }
    bool isMovePrepared() const { return movePrepared_; }
    bool isMuted() const { return muted_; }
    const Surface& boardSurface() const { return boardSurface_; }
    const Surface& previewSurface() const { return previewSurface_; }
    const ShapedButton& toolbarButton(int commandId) const;

  private:
    // Set-up.
    int startingLevel() const;
    void clearMoveState();
    void chooseArrows(int shape);
    void restoreSavedLayout(int tileSize);
    template <class Kind> Kind* constructPuzzle();
    void showSetupError(const char* text, const char* caption);
    bool saveGame();
    std::vector<int> layoutForSave() const;
    bool clockRunning() const;

    // Moves.
    BoardPoint toBoardPoint(unsigned x, unsigned y) const;
    bool acceptsPlay() const;
    void fadeInTick();
    void makeRandomMove();
    void fadeTick();
    void startFade(float animatedStep, float quickStep);
    void startMove();
    void animationTick();
    int animationSteps() const;

    // Painting.
    void drawStatus(Canvas& dc) const;
    void drawOverlays(Canvas& dc) const;
    void overlayClick(unsigned x, unsigned y);
    bool onBoard(unsigned x, unsigned y) const;

    // Graphics and toolbar.
    void loadGraphics();
    void loadToolbarImages();
    void buildToolbar();
    void makeBoardSurface(int background);
    void makePreview();
    std::array<ShapedButton*, 5> toolbarInEnableOrder();

    Settings& settings_;
    bool muted_ = false;
    Rect clientRect_;

    // Pictures and lists, loaded once.
    Picture backgroundPicture_;
    std::array<Picture, 8> squareArrows_;
    std::array<Picture, 8> triangleArrows_;
    std::array<Picture, 4> hexOverlays_;
    std::array<Surface, 4> hexMasks_;
    std::array<Picture, 4> squareOverlays_;
    std::array<Surface, 4> squareMasks_;
    std::array<Picture, 4> triangleOverlays_;
    std::array<Surface, 4> triangleMasks_;
    std::vector<Surface> hexPatterns_;
    std::vector<Surface> squarePatterns_;
    std::vector<Surface> trianglePatterns_;
    std::vector<Surface> triangleDownPatterns_;
    Picture pausePicture_;
    std::array<Picture, 4> completionPictures_;
    Picture startPicture_;
    Surface boardSurface_;
    Surface previewSurface_;

    // Toolbar.
    ButtonImageSet soundOffImages_;
    ButtonImageSet soundOnImages_;
    ButtonImageSet optionsImages_;
    ButtonImageSet pauseImages_;
    ButtonImageSet helpImages_;
    ButtonImageSet leaveImages_;
    ShapedButton leaveButton_;
    ShapedButton helpButton_;
    ShapedButton optionsButton_;
    ShapedButton pauseButton_;
    ShapedButton muteButton_;

    // Level state.
    std::array<LevelEntry, 2> customLevels_ = customTable;
    const LevelEntry* currentTable_ = nullptr;
    int nextLevel_ = 0;
    bool gameInProgress_ = false;
    Point boardOrigin_{27, 78};
    std::unique_ptr<Puzzle> puzzle_;
    int elapsedSeconds_ = 0;
    int moveCount_ = 0;
    int percentCorrect_ = 0;
    int scrambleLeft_ = 0;
    bool busy_ = false;
    bool paused_ = false;
    bool solved_ = false;
    bool waitingForStart_ = false;

    // Move state.
    CellPos pressCell_;
    CellPos dragCell_;
    bool dragValid_ = false;
    Point arrowAnchor_{-1, -1};
    NeighbourFlags arrowFlags_{};
    const std::array<Picture, 8>* arrowImages_ = &squareArrows_;
    const std::array<Point, 8>* arrowOffsets_ = nullptr;
    bool movePrepared_ = false;
    int lineCount_ = 0;
    std::array<CellPos, kLineCapacity> lineCells_{};
    std::array<Tile*, kLineCapacity> lineTiles_{};
    std::array<PointF, kLineCapacity> linePos_{};
    std::array<PointF, kLineCapacity> lineStep_{};
    std::array<CellPos, kLineCapacity> lineTargets_{};
    int stepCounter_ = 0;
    bool lineAnimating_ = false;
    float fadeLevel_ = 1.0f;
    float fadeStep_ = 0.0f;
    bool fading_ = false;
};
