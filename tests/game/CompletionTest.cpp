// The completion picture: it stays until the player's own click, and its notes
// show whole whatever the records hold.
#include "GameScreenFixture.h"

class CompletionTest : public GameScreenTest {
  protected:
    void press(const Point& p) {
        controller_->onMouseDown(MouseKeys::LeftButton, unsigned(p.x), unsigned(p.y));
    }
    void release(const Point& p) {
        controller_->onMouseUp(MouseKeys::LeftButton, unsigned(p.x), unsigned(p.y));
    }
};

TEST_F(CompletionTest, AClickThatStopsTheSolutionOnItsLastMoveLeavesTheCompletionPicture) {
    settings().setAnimation(true);
    loadSaved("-1", 1, 0, 0);
    prepareAndStart();
    answer({MessageBox::IdYes});
    command(PuzzleView::kSolutionCommand);
    for (int i = 0; i < 2000 && !view().level()->isSolved(); ++i)
        tick(app_->isTimerBound(PuzzleView::kMoveTimer) ? PuzzleView::kMoveTimer
                                                        : PuzzleView::kSolutionTimer);
    ASSERT_TRUE(view().isMoveAnimating()); // the last move, in flight

    const Point centre{view().boardOrigin().x + 100, view().boardOrigin().y + 100};
    press(centre);
    EXPECT_FALSE(view().isShowingSolution());
    EXPECT_TRUE(view().isSolved());
    release(centre);
    EXPECT_TRUE(view().isSolved());
    EXPECT_EQ(view().nextLevel(), 2);
    EXPECT_FALSE(view().completionNotes().empty());

    // The next click goes on, as on any completion picture.
    press(centre);
    release(centre);
    EXPECT_FALSE(view().isSolved());
    EXPECT_EQ(view().nextLevel(), 3);
}

TEST_F(CompletionTest, TheLongestNotesShowWhole) {
    solveAfterTheLongestRecords();
    ASSERT_TRUE(view().isSolved());
    ASSERT_EQ(view().completionNotes().size(), 2u);
    EXPECT_EQ(view().completionNotes()[0], "Best time 99999:59:59   Fewest moves 99999999");
    paint();

    // The first note's line inside the panel below the completion picture:
    // its text is centred with room to spare at both ends.
    const NoteLine line = noteLine(0);
    ASSERT_LT(line.first, line.last);
    EXPECT_GT(line.first, line.left + 1);
    EXPECT_LT(line.last, line.right - 2);
    EXPECT_LE(std::abs((line.first - line.left) - (line.right - 1 - line.last)), 3);
}
