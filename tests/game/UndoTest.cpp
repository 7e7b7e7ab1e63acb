// Undo and redo on the game screen: the same road as a move, with its sound,
// its animation and the toolbar's two buttons following what can be done.
#include "GameScreenFixture.h"

class UndoTest : public GameScreenTest {
  protected:
    bool undoEnabled() { return view().toolbarButton(PuzzleView::kUndoCommand).isEnabled(); }
    bool redoEnabled() { return view().toolbarButton(PuzzleView::kRedoCommand).isEnabled(); }
    int moveSounds() {
        return int(std::count_if(sound_.plays.begin(), sound_.plays.end(),
                                 [](const auto& p) { return p.id == 275; }));
    }
};

TEST_F(UndoTest, UndoAndRedoAnimateTheMoveBackAndForth) {
    settings().setAnimation(true);
    loadOneMoveFromHome(1, {0, 0}, Directions::Up); // Easy Square Tiles
    prepareAndStart();
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    const std::vector<int> before = layout();
    dragMove({0, 2}, {5, 2});
    animate();
    const std::vector<int> after = layout();
    ASSERT_NE(after, before);
    EXPECT_EQ(view().moveCount(), 1);
    EXPECT_TRUE(undoEnabled());

    const int sounds = moveSounds();
    command(PuzzleView::kUndoCommand);
    EXPECT_TRUE(view().isMoveAnimating());
    EXPECT_EQ(moveSounds(), sounds + 1);
    EXPECT_EQ(animate(), 20);
    EXPECT_EQ(layout(), before);
    EXPECT_EQ(view().moveCount(), 0);
    EXPECT_FALSE(undoEnabled());
    EXPECT_TRUE(redoEnabled());
    EXPECT_TRUE(clockRunning());

    command(PuzzleView::kRedoCommand);
    animate();
    EXPECT_EQ(layout(), after);
    EXPECT_EQ(view().moveCount(), 1);
    EXPECT_FALSE(redoEnabled());

    // A new move after an undo drops the redo branch.
    command(PuzzleView::kUndoCommand);
    command(PuzzleView::kRedoCommand); // lands the undo first, then makes the move again
    animate();
    EXPECT_EQ(layout(), after);
    command(PuzzleView::kUndoCommand);
    animate();
    dragMove({1, 3}, {4, 3});
    animate();
    EXPECT_FALSE(redoEnabled());
    EXPECT_EQ(view().moveCount(), 1);
}
