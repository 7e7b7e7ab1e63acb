// The first hint of a level ends its record: the player is asked before it in a
// box; the game session decides when it is asked.
#include "GameScreenFixture.h"

class HintQuestionTest : public GameScreenTest {};

TEST_F(HintQuestionTest, TheFirstHintAsksInABox) {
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
}
