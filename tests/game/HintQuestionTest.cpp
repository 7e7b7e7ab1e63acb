// The first hint of a level ends its record: the player is asked before it, once.
#include "GameScreenFixture.h"

class HintQuestionTest : public GameScreenTest {};

TEST_F(HintQuestionTest, TheFirstHintAsksAndLaterOnesDoNot) {
    loadSaved("-1", 1, 0, 0); // Easy Square Tiles, afresh: hints are known
    prepareAndStart();
    answer({MessageBox::IdNo});
    command(PuzzleView::kHintCommand);
    ASSERT_EQ(captions(), std::vector<QString>{"Show hint?"});
    EXPECT_TRUE(prompter_.boxes[0].text.contains(QLatin1String("no record")));
    EXPECT_FALSE(view().isHintLit());
    EXPECT_FALSE(view().level()->isAssisted());
    EXPECT_TRUE(clockRunning());

    answer({MessageBox::IdYes});
    command(PuzzleView::kHintCommand);
    EXPECT_EQ(captions(), std::vector<QString>{"Show hint?"});
    EXPECT_TRUE(view().isHintLit());
    EXPECT_TRUE(clockRunning());
    tick(PuzzleView::kHintTimer);

    answer({});
    command(PuzzleView::kHintCommand);
    EXPECT_TRUE(captions().empty());
    EXPECT_TRUE(view().isHintLit());
}

TEST_F(HintQuestionTest, NoQuestionOnceTheSolutionHasBeenShown) {
    loadSaved("-1", 1, 0, 0);
    prepareAndStart();
    answer({MessageBox::IdYes});
    command(PuzzleView::kSolutionCommand);
    const Point o = view().boardOrigin();
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(o.x + 100), unsigned(o.y + 100));
    controller_->onMouseUp(MouseKeys::LeftButton, unsigned(o.x + 100), unsigned(o.y + 100));
    ASSERT_FALSE(view().isShowingSolution());
    answer({});
    command(PuzzleView::kHintCommand);
    EXPECT_TRUE(captions().empty());
    EXPECT_TRUE(view().isHintLit());
}
