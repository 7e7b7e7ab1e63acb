// Resuming a saved game, and saved games the game never writes.
#include "GameScreenFixture.h"

#include "store/SavedGameText.h"

#include <algorithm>
#include <climits>

class ResumeTest : public GameScreenTest {
  protected:
    // The home layout of a level: a saved layout of "-1" places no tile, so the
    // level starts afresh, home until its scramble runs.
    std::vector<int> homeLayout(int level) {
        loadSaved("-1", level, 0, 0);
        return layout();
    }
    // Home with the first and third tiles and the last two tiles exchanged: on a
    // triangle board each pair points the same way, so the layout is a real position.
    static std::vector<int> shuffled(std::vector<int> cells) {
        std::vector<size_t> filled;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] >= 0)
                filled.push_back(i);
        std::swap(cells[filled[0]], cells[filled[2]]);
        std::swap(cells[filled[filled.size() - 2]], cells[filled.back()]);
        return cells;
    }
};

TEST_F(ResumeTest, SavedPositionTimeAndMovesComeBackWithoutScramble) {
    const std::vector<int> home = homeLayout(9);
    const Canvas homePreview = view().previewSurface().dc();
    const std::vector<int> saved = shuffled(home);
    ASSERT_NE(saved, home);

    loadSaved(SavedGameText::joinIntegers(saved), 9, 3725, 17);
    EXPECT_STREQ(view().currentEntry()->name, "Med Tri Image");
    EXPECT_EQ(layout(), saved);
    EXPECT_EQ(view().elapsedSeconds(), 3725);
    EXPECT_EQ(view().moveCount(), 17);
    EXPECT_EQ(view().scrambleLeft(), 0);
    // The preview shows the finished board, not the restored one.
    EXPECT_EQ(view().previewSurface().dc().image(), homePreview.image());

    prepare();
    EXPECT_EQ(layout(), saved);
    clickBoard();
    EXPECT_EQ(view().elapsedSeconds(), 3725);
    EXPECT_TRUE(clockRunning());

    // The next level starts fresh.
    ASSERT_TRUE(view().startLevel());
    EXPECT_STREQ(view().currentEntry()->name, "Med Square Image");
    EXPECT_EQ(view().elapsedSeconds(), 0);
    EXPECT_EQ(view().moveCount(), 0);
    EXPECT_EQ(view().scrambleLeft(), 60);
}

TEST_F(ResumeTest, LayoutWithMoreTokensThanCellsIgnoresTheRest) {
    std::vector<int> saved = shuffled(homeLayout(1));
    std::vector<int> longer = saved;
    longer.insert(longer.end(), 300, 0);
    loadSaved(SavedGameText::joinIntegers(longer), 1, 10, 2);
    EXPECT_EQ(layout(), saved);
    EXPECT_EQ(view().scrambleLeft(), 0);
}

TEST_F(ResumeTest, LayoutThatCannotBeAPositionGivesAFreshScramble) {
    const std::vector<int> home = homeLayout(4);
    std::vector<int> swappedPrefix = {home[1], home[0]}; // complete, but only two cells
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"fewer tokens than cells, a tile in two cells", "5;4"},
        {"one tile everywhere", SavedGameText::joinIntegers(std::vector<int>(home.size(), 3))},
        {"garbage", "x;y;z"},
        {"a single -1", "-1"},
        {"only delimiters", ";;"},
        {"a complete prefix, the rest missing", SavedGameText::joinIntegers(swappedPrefix)},
        {"every cell but the last",
         SavedGameText::joinIntegers(std::vector<int>(home.begin(), home.end() - 1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadSaved(c.text, 4, 99, 7);
        EXPECT_STREQ(view().currentEntry()->name, "Easy Square Image");
        EXPECT_EQ(layout(), home); // not corrupted; the scramble follows
        EXPECT_EQ(view().scrambleLeft(), settings().scrambleCount(3));
        EXPECT_EQ(view().elapsedSeconds(), 0);
        EXPECT_EQ(view().moveCount(), 0);
        prepare();
        EXPECT_NE(layout(), home);
    }
}
