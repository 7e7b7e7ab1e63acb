// Pictures of the game screen, painted by the real paint path: written to
// build-dir/shots for looking at, and each one's board held against a
// reference kept in tests/game/shots/ (its mean colour in 16 × 16 blocks of
// 21 × 21 pixels, see support/ShotReference.h), so a tile out of place, a
// wrong picture or colour, a missing outline, dimming or completion picture
// shows.
#include "GameScreenFixture.h"
#include "support/ShotReference.h"

namespace {
constexpr int kBlock = 21; // 16 × 16 blocks of the board
} // namespace

class ScreenshotTest : public GameScreenTest {
  protected:
    void shoot(const char* name) {
        paint();
        const QRect board(view().boardOrigin().x, view().boardOrigin().y, PuzzleView::kBoardSize,
                          PuzzleView::kBoardSize);
        EXPECT_TRUE(matchesReference(app_->backBuffer().image(), board, kBlock,
                                     ZELVO_TEST_SOURCE_DIR "/shots", name));
    }
    void startAt(int level) {
        playLevels();
        while (view().nextLevel() <= level)
            view().startLevel();
    }
};

TEST_F(ScreenshotTest, EachShapeAtHome) {
    const struct {
        int level;
        const char* name;
    } shots[] = {{3, "game-triangle-home"},
                 {4, "game-square-home"},
                 {5, "game-hexagon-home"},
                 {8, "game-hexagon-pattern-home"},
                 {18, "game-triangle-small-home"}};
    for (const auto& shot : shots) {
        startAt(shot.level);
        tick(PuzzleView::kFadeTimer); // faded in, not yet scrambled
        shoot(shot.name);
    }
}

TEST_F(ScreenshotTest, LineBeingDragged) {
    settings().setAnimation(true);
    startAt(4);
    prepareAndStart();
    const Point a = view().cellCentre({2, 2});
    const Point b = view().cellCentre({2, 5});
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
    for (int i = 0; i < 30; ++i)
        tick(PuzzleView::kPressTimer);
    shoot("game-square-dragging");
    controller_->onMouseUp(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
    for (int i = 0; i < 10; ++i)
        tick(PuzzleView::kMoveTimer);
    shoot("game-square-moving");

    startAt(0);
    prepareAndStart();
    const Point t = view().cellCentre({3, 1});
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(t.x), unsigned(t.y));
    for (int i = 0; i < 30; ++i)
        tick(PuzzleView::kPressTimer);
    shoot("game-triangle-pressed");
}

TEST_F(ScreenshotTest, SolvedWithCompletionPicture) {
    loadOneMoveFromHome(4, {0, 0}, Directions::Right);
    prepareAndStart();
    shoot("game-square-waiting-started");
    dragMove({0, 0}, {5, 0});
    animate();
    ASSERT_TRUE(view().isSolved());
    shoot("game-square-solved");
}

TEST_F(ScreenshotTest, WaitingAndPaused) {
    startAt(2);
    prepare();
    shoot("game-hexagon-waiting");
    clickBoard();
    controller_->onCommand(PuzzleView::kPauseCommand, 0, 0);
    shoot("game-hexagon-paused");
}
