// Setting up every level of the table and every custom choice.
#include "GameScreenFixture.h"

#include "platform/Resources.h"

namespace {
// Sets up the levels of the table in turn and then the custom mixes of shape, background and tile
// size, comparing the resulting board with its level entry. expectSetUp does the comparing: it
// checks grid and origin, then the board surface, and last ticks the fade timer so that the
// painted screen can be held against the preview. That tick changes the level's state, so checks
// on a fresh level belong before it. Further tests cover refused choices, which must leave no
// board, and the start sound.
Point expectedOrigin(int shape, int tileSize) {
    if (shape == 2 && tileSize == 2)
        return {39, 86};
    if (shape == 2 && tileSize == 3)
        return {39, 96};
    return {27, 78};
}
} // namespace

class LevelSetupTest : public GameScreenTest {
  protected:
    // Checks the level just set up against its entry.
    void expectSetUp(const LevelEntry& expected) {
        SCOPED_TRACE(expected.name);
        EXPECT_TRUE(prompter_.boxes.empty());
        const LevelEntry* entry = view().currentEntry();
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->name, expected.name);
        ASSERT_NE(view().puzzle(), nullptr);
        EXPECT_EQ(puzzle().columns(), gridParameter(expected.shape, expected.tileSize));
        const Point origin = expectedOrigin(expected.shape, expected.tileSize);
        EXPECT_EQ(view().boardOrigin(), origin);
        EXPECT_EQ(view().painter().origin(), origin);
        EXPECT_EQ(view().painter().background().size(), std::make_pair(336, 336));
        // The preview surface begins at the window's corner and not at the board's, so its size is
        // the origin plus the board: 363 by 414 for an origin of 27, 78.
        EXPECT_EQ(view().previewSurface().size(), std::make_pair(origin.x + 336, origin.y + 336));
        expectBoardSurface(expected.background);
        expectPreviewShowsFinishedBoard();
    }

    // A picture level's surface holds its picture; a pattern level's is painted.
    void expectBoardSurface(int background) {
        const Canvas& surface = view().painter().background().dc();
        // Background 0 marks a pattern level. Another number is added to 290 to give the picture's
        // resource id, so background 3 is compared with picture 293.
        if (background != 0) {
            Canvas picture = Resources::picture("JPEG", 290 + background).toCanvas();
            ASSERT_EQ(picture.width(), 336);
            for (int y = 0; y < 336; y += 37)
                for (int x = 0; x < 336; x += 41)
                    ASSERT_EQ(surface.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
            return;
        }
        int painted = 0;
        for (int y = 0; y < 336; y += 7)
            for (int x = 0; x < 336; x += 7)
                painted += surface.pixel(x, y) != kBlack;
        // A stride of 7 gives 48 * 48 = 2304 samples, and more than 768 of them must differ from
        // black. Which colours they have is not checked.
        EXPECT_GT(painted, 48 * 48 / 3);
    }

    // Once faded in (before any scramble move) the board stands at home, fully
    // opaque: the preview's board area must equal what the screen paints there.
    void expectPreviewShowsFinishedBoard() {
        tick(PuzzleView::kFadeTimer);
        ASSERT_EQ(view().fadeLevel(), 1.0f);
        paint();
        const Canvas& preview = view().previewSurface().dc();
        const Canvas& screen = app_->backBuffer();
        const Point o = view().boardOrigin();
        int covered = 0;
        for (int y = o.y; y < o.y + 336; y += 3) {
            for (int x = o.x; x < o.x + 336; x += 3) {
                const Colour p = preview.pixel(x, y);
                // Key green in the preview marks a point no tile covers, so there is nothing to
                // compare with the screen.
                if (p == kKeyGreen)
                    continue;
                ++covered;
                ASSERT_EQ(p, screen.pixel(x, y)) << x << "," << y;
            }
        }
        // A stride of 3 gives 112 * 112 = 12544 samples, of which at least 5018 must have been
        // compared. Without this floor a preview that is all key green would pass.
        EXPECT_GT(covered, 112 * 112 * 2 / 5);
    }
};

TEST_F(LevelSetupTest, EveryLevelOfTheTableSetsUpInTurn) {
    playLevels();
    EXPECT_EQ(view().scrambleLeft(), 80); // ExtraLargeScrambleCount's default
    for (int i = 0; i < kLevelCount; ++i) {
        // playLevels has already set up the first level, so startLevel is called only from the
        // second on.
        if (i > 0) {
            ASSERT_TRUE(view().startLevel());
        }
        expectSetUp(levelTable[size_t(i)]);
        EXPECT_EQ(view().nextLevel(), i + 1);
    }
    // Past the last level the table ends the game.
    EXPECT_TRUE(view().startLevel());
    EXPECT_EQ(controller_->current(), ScreenId::Menu);
    EXPECT_EQ(view().nextLevel(), 0);
    EXPECT_FALSE(view().gameInProgress());
}

TEST_F(LevelSetupTest, EveryCustomChoiceSetsUp) {
    for (int shape = 0; shape < 3; ++shape) {
        for (int background = 0; background < 9; ++background) {
            for (int size = 0; size < 4; ++size) {
                playCustom(shape, size, background);
                const LevelEntry* entry = view().currentEntry();
                ASSERT_NE(entry, nullptr);
                EXPECT_STREQ(entry->label, "--");
                // expectSetUp below takes its expectations from this same entry, so the entry must
                // first be shown to match the choice.
                EXPECT_EQ(entry->shape, shape);
                EXPECT_EQ(entry->tileSize, size);
                EXPECT_EQ(entry->background, background);
                expectSetUp(*entry);
            }
        }
    }
}

TEST_F(LevelSetupTest, ImpossibleChoicesReportAndLeaveNoBoard) {
    struct Case {
        int shape;
        int size;
        const char* text;
        const char* caption;
        int nextLevel;
    };
    // Size 4 is refused with nextLevel already at 1, while size 5 and the unknown shapes are
    // refused with it still at 0. The captions differ from case to case and are compared exactly.
    const Case cases[] = {
        {3, 0, "Failed to create puzzle: Invalid Shape.", "Error", 0},
        {-1, 0, "Failed to create puzzle: Invalid Shape.", "Error", 0},
        {1, 5, "Failed to create puzzle: Invalid Size.", "Error", 0},
        {2, 4, "Cannot create hexagon puzzle: Invalid size.", "PuzzleView", 1},
        {1, 4, "Cannot create square puzzle: Invalid Size.", "Error", 1},
        {0, 4, "Cannot create triangle puzzle: Invalid Size.", "Puzzle View", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        prompter_.boxes.clear();
        playCustom(c.shape, c.size, 0);
        ASSERT_EQ(prompter_.boxes.size(), 1u);
        EXPECT_EQ(prompter_.boxes[0].text, c.text);
        EXPECT_EQ(prompter_.boxes[0].caption, c.caption);
        EXPECT_EQ(prompter_.boxes[0].type, MessageBox::Ok | MessageBox::IconError);
        EXPECT_FALSE(prompter_.boxes[0].centred);
        EXPECT_EQ(view().nextLevel(), c.nextLevel);
        EXPECT_EQ(view().puzzle(), nullptr);
        EXPECT_FALSE(toolbarEnabled());
        EXPECT_FALSE(app_->isTimerBound(PuzzleView::kFadeTimer));
        // Nothing to press on, nothing drawn over the background.
        EXPECT_FALSE(controller_->onMouseDown(MouseKeys::LeftButton, 100, 200));
        paint();
        const Canvas background = Resources::picture("JPEG", 278).toCanvas();
        // With the usual origin of 27, 78 the board would span x 27 to 362 and y 78 to 413. The
        // first point lies inside that square, the second to its right and the third above it.
        for (Point p : {Point{200, 250}, Point{460, 240}, Point{160, 42}})
            EXPECT_EQ(app_->backBuffer().pixel(p.x, p.y), background.pixel(p.x, p.y));
    }
}

TEST_F(LevelSetupTest, LevelStartSoundOnlyWithAnimation) {
    settings().setAnimation(true);
    playLevels();
    ASSERT_EQ(sound_.plays.size(), 1u);
    EXPECT_EQ(sound_.plays[0].id, 273);
    EXPECT_TRUE(sound_.plays[0].async);

    // Cleared so that the check below sees only the second start.
    sound_.plays.clear();
    settings().setAnimation(false);
    playLevels();
    EXPECT_TRUE(sound_.plays.empty());
    // The fade-in and the scramble still run: one fade tick, then 80 moves.
    tick(PuzzleView::kFadeTimer);
    EXPECT_EQ(view().fadeLevel(), 1.0f);
    EXPECT_EQ(view().scrambleLeft(), 80);
    prepare();
}
