// Playing through the screen's own events: scramble, press, drag, release, animation.
#include "GameScreenFixture.h"

#include "platform/Resources.h"

namespace {
struct Line {
    CellPos a;
    CellPos b;
    bool operator==(const Line&) const = default;
};
} // namespace

class PlayTest : public GameScreenTest {
  protected:
    // Runs the fade-in and the scramble, noting two cells of every line a
    // scramble move reversed.
    std::vector<Line> prepareRecordingScramble() {
        std::vector<Line> lines;
        while (view().isBusy() && view().fadeLevel() < 1.0f)
            tick(PuzzleView::kFadeTimer);
        while (view().isBusy()) {
            const std::vector<int> before = layout();
            tick(PuzzleView::kFadeTimer);
            const std::vector<int> after = layout();
            std::vector<CellPos> changed;
            for (size_t i = 0; i < before.size(); ++i)
                if (before[i] != after[i])
                    changed.push_back({int(i) % puzzle().columns(), int(i) / puzzle().columns()});
            if (changed.size() >= 2)
                lines.push_back({changed.front(), changed.back()});
        }
        return lines;
    }
};

TEST_F(PlayTest, FirstLevelIsScrambledAndUndoneByThePlayersMoves) {
    settings().setAnimation(true);
    playLevels();
    const std::vector<int> home = layout();
    const std::vector<Line> lines = prepareRecordingScramble();
    ASSERT_GT(lines.size(), 40u);
    ASSERT_NE(layout(), home);
    clickBoard();
    ASSERT_TRUE(clockRunning());
    ASSERT_TRUE(toolbarEnabled());
    tick(PuzzleView::kClockTimer);

    sound_.plays.clear();
    int moves = 0;
    for (auto line = lines.rbegin(); line != lines.rend() && !view().isSolved(); ++line) {
        dragMove(line->a, line->b);
        ASSERT_TRUE(view().isMoveAnimating());
        ASSERT_EQ(animate(), 20);
        EXPECT_EQ(view().moveCount(), ++moves);
    }
    EXPECT_TRUE(view().isSolved());
    EXPECT_EQ(view().percentCorrect(), 100);
    EXPECT_EQ(sound_.plays.size(), size_t(moves));
    EXPECT_EQ(sound_.plays.front().id, 275);
    EXPECT_FALSE(clockRunning());
    EXPECT_FALSE(toolbarEnabled());
    EXPECT_EQ(view().elapsedSeconds(), 1);

    // The completion picture sits centred on the board.
    paint();
    const Picture win = Resources::picture("GIF", 302);
    ASSERT_FALSE(win.isEmpty());
    const Point o = view().boardOrigin();
    const QColor centre = win.image().pixelColor(win.width() / 2, win.height() / 2);
    ASSERT_EQ(centre.alpha(), 255);
    EXPECT_EQ(app_->backBuffer().pixel(o.x + 168, o.y + 168),
              rgb(centre.red(), centre.green(), centre.blue()));

    // A click on the board sets up the next level.
    clickBoard();
    EXPECT_STREQ(view().currentEntry()->name, "Easy Square Tiles");
    EXPECT_TRUE(view().isBusy());
    EXPECT_FALSE(view().isSolved());
}

TEST_F(PlayTest, LineIsReversedEndForEnd) {
    // Hard Square Image: 12 x 12 medium squares, every tile distinct, one
    // reversal of column 0 away from home.
    loadOneMoveFromHome(16, {0, 0}, Directions::Up);
    prepareAndStart();
    EXPECT_EQ(view().percentCorrect(), 100 * 132 / 144);
    const std::vector<int> before = layout();
    dragMove({2, 5}, {9, 5});
    EXPECT_EQ(animate(), 8);
    const std::vector<int> after = layout();
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(after[size_t(5 * 12 + c)], before[size_t(5 * 12 + 11 - c)]);
    EXPECT_EQ(view().moveCount(), 1);
    EXPECT_FALSE(view().isSolved());
    // The same line again restores it; column 0 then solves the board.
    dragMove({0, 0}, {0, 0}); // pressed and released on one cell: nothing moves
    EXPECT_FALSE(view().isMoveAnimating());
    dragMove({11, 5}, {0, 5});
    animate();
    EXPECT_EQ(layout(), before);
    dragMove({0, 11}, {0, 0});
    animate();
    EXPECT_TRUE(view().isSolved());
    EXPECT_EQ(view().percentCorrect(), 100);
    EXPECT_EQ(view().moveCount(), 3);
}

TEST_F(PlayTest, OnlyADragOntoAnotherCellOfALinePreparesAMove) {
    settings().setScrambleCount(1, 0);
    playCustom(1, 1, 1);
    prepareAndStart();
    const std::vector<int> start = layout();
    const Point a = view().cellCentre({3, 3});
    const Point side = view().cellCentre({6, 3});
    const Point diagonal = view().cellCentre({6, 6});

    // Press and release at once.
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    controller_->onMouseUp(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    EXPECT_FALSE(view().isMoveAnimating());

    // Away along the row and back onto the pressed cell.
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(side.x), unsigned(side.y));
    tick(PuzzleView::kPressTimer); // dims at once without animation; the line follows
    EXPECT_TRUE(view().isMovePrepared());
    controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    EXPECT_FALSE(view().isMovePrepared());
    controller_->onMouseUp(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    EXPECT_FALSE(view().isMoveAnimating());

    // A diagonal is no line of a square board; nor is a point off the board.
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(diagonal.x), unsigned(diagonal.y));
    EXPECT_FALSE(view().isMovePrepared());
    controller_->onMouseDrag(MouseKeys::LeftButton, 65530, unsigned(a.y));
    EXPECT_FALSE(view().isMovePrepared());
    controller_->onMouseUp(MouseKeys::LeftButton, 65530, unsigned(a.y));
    EXPECT_FALSE(view().isMoveAnimating());
    EXPECT_EQ(layout(), start);
    EXPECT_EQ(view().moveCount(), 0);
}

TEST_F(PlayTest, PressDimsTheBoardAndTheMoveEndsTheFade) {
    settings().setAnimation(true);
    settings().setScrambleCount(3, 0);
    playCustom(1, 3, 2);
    prepareAndStart();
    const Point a = view().cellCentre({1, 1});
    const Point b = view().cellCentre({1, 4});
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(a.x), unsigned(a.y));
    EXPECT_TRUE(app_->isTimerBound(PuzzleView::kPressTimer));
    for (int i = 0; i < 4; ++i)
        tick(PuzzleView::kPressTimer);
    EXPECT_NEAR(view().fadeLevel(), 0.9f, 1e-4);
    controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
    tick(PuzzleView::kPressTimer);
    EXPECT_TRUE(view().isMovePrepared());
    EXPECT_EQ(view().painter().opacity({1, 5}), 1.0f); // the chosen line stands out
    EXPECT_NEAR(view().painter().opacity({0, 0}), 0.875f, 1e-4);
    // Arrows around the pressed tile are painted.
    paint();
    controller_->onMouseUp(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
    ASSERT_TRUE(view().isMoveAnimating());
    // Presses during the move are refused, and a drag after it does not
    // reuse the older press.
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(b.x), unsigned(b.y));
    EXPECT_EQ(animate(), 20);
    EXPECT_FALSE(app_->isTimerBound(PuzzleView::kPressTimer));
    EXPECT_EQ(view().fadeLevel(), 1.0f);
    EXPECT_EQ(view().painter().opacity({0, 0}), 1.0f);
    const Point c = view().cellCentre({1, 3});
    controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(c.x), unsigned(c.y));
    EXPECT_FALSE(view().isMovePrepared());
    controller_->onMouseUp(MouseKeys::LeftButton, unsigned(c.x), unsigned(c.y));
    EXPECT_FALSE(view().isMoveAnimating());
    EXPECT_EQ(view().moveCount(), 1);
}

TEST_F(PlayTest, TurningAnimationOffMidMoveEndsItAtEightSteps) {
    settings().setAnimation(true);
    settings().setScrambleCount(3, 0);
    playCustom(2, 3, 0);
    prepareAndStart();
    const CellPos a{1, 3};
    const CellPos b = otherEndOfALine(a);
    ASSERT_NE(b, CellPos{});
    dragMove(a, b);
    ASSERT_TRUE(view().isMoveAnimating());
    for (int i = 0; i < 9; ++i)
        tick(PuzzleView::kMoveTimer);
    EXPECT_TRUE(view().isMoveAnimating());
    settings().setAnimation(false);
    tick(PuzzleView::kMoveTimer);
    EXPECT_FALSE(view().isMoveAnimating());
    EXPECT_EQ(view().moveCount(), 1);
}
