// Play as a player expects it where a literal reading would go wrong: the hit
// test, presses off the tiles, starts, saves, settings numbers and the toolbar
// while a move is in flight.
#include "GameScreenFixture.h"

#include <QDialog>
#include <climits>

namespace {

// Checks the screen's hit test against the tiles as painted, then drives levels through presses,
// commands, timer ticks and queued answers to see what is saved, restored and shown when play is
// interrupted. The pixel test fills a map from window pixel to the cell drawn there, stored row by
// row from the rectangle's top left corner, and compares the view's answer with it. Pixel lookup
// does no bounds check, so a point must lie inside the rectangle. The level tests bring a level to
// a known state, interrupt it, and then look at the view, the settings or the level loaded next.
struct Region {
    int left, top, width, height;
    size_t index(int x, int y) const { return size_t((y - top) * width + (x - left)); }
};

} // namespace

class RightPlayTest : public GameScreenTest {
  protected:
    // Every board pixel, and a margin around the board, mapped to the cell
    // whose tile mask covers it; no pixel may be covered twice.
    std::vector<CellPos> cellsDrawnOver(const Region& region) {
        // One entry for each pixel of the region; a default CellPos means that no tile covers it.
        // The region must contain all masks in full, because the index computed below is not
        // checked.
        std::vector<CellPos> owner(size_t(region.width * region.height));
        const Puzzle& p = puzzle();
        for (int r = 0; r < p.rows(); ++r) {
            for (int c = 0; c < p.columns(); ++c) {
                const Tile* tile = p.tileAt({c, r});
                if (!tile)
                    continue;
                const Point corner = view().painter().cellCorner(p, {c, r});
                // The art is looked up by the tile's home index and the corner by the cell it
                // stands in now, so the map is also right for tiles that have moved.
                const Canvas& mask = view().painter().tileArt(tile->homeIndex()).mask().dc();
                for (int my = 0; my < mask.height(); ++my) {
                    for (int mx = 0; mx < mask.width(); ++mx) {
                        if (mask.pixel(mx, my) != kBlack)
                            continue;
                        // Mask coordinates start at the tile's own corner, so the corner is added
                        // to get the window pixel. An entry that is already filled means that two
                        // masks claim the same pixel.
                        CellPos& cell = owner[region.index(corner.x + mx, corner.y + my)];
                        EXPECT_EQ(cell, CellPos{}) << "tiles overlap";
                        cell = {c, r};
                    }
                }
            }
        }
        return owner;
    }
    // The first Yes answers the quit question and the second the save question, so the answers
    // must be queued before the command. A failed ASSERT here returns from this helper only; the
    // calling test goes on.
    void leaveAndSave() {
        answer({MessageBox::IdYes, MessageBox::IdYes});
        command(PuzzleView::kLeaveCommand);
        ASSERT_EQ(controller_->current(), ScreenId::Menu);
    }
    // The toolbar and the clock agree with the state of the level.
    void expectPlayStateConsistent() {
        const bool inPlay = view().levelInPlay();
        EXPECT_EQ(toolbarEnabled(), inPlay);
        EXPECT_EQ(clockRunning(), inPlay);
        // Solved and paused exclude each other, since a click on the board continues a paused
        // level but leaves a solved one.
        EXPECT_FALSE(view().isSolved() && view().isPaused());
    }
};

TEST_F(RightPlayTest, EveryPixelSelectsTheTileDrawnOverIt) {
    for (int shape = 0; shape < 3; ++shape) {
        for (int size = 0; size < 4; ++size) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " size " << size);
            playCustom(shape, size, 1);
            const Point o = view().boardOrigin();
            // The 30 extra pixels on each side show that points just off the board select no cell,
            // and leave room in the map for anything drawn over the board's edge.
            const Region region{o.x - 30, o.y - 30, PuzzleView::kBoardSize + 60,
                                PuzzleView::kBoardSize + 60};
            const std::vector<CellPos> owner = cellsDrawnOver(region);
            int wrong = 0;
            for (int y = region.top; y < region.top + region.height; ++y) {
                for (int x = region.left; x < region.left + region.width; ++x) {
                    const CellPos expected = owner[region.index(x, y)];
                    const CellPos got = view().cellAtWindowPoint(unsigned(x), unsigned(y));
                    // The counter rises on mismatches alone, because the left side is tested
                    // first. The first three are described in full and the rest only counted, so a
                    // shifted board does not flood the output.
                    if (got != expected && ++wrong <= 3)
                        ADD_FAILURE() << "(" << x << ", " << y << ") selects (" << got.column
                                      << ", " << got.row << "), drawn is (" << expected.column
                                      << ", " << expected.row << ")";
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// The expected cell is written out here, not taken from the masks, so the test still fails if the
// painting and the hit test go wrong together.
TEST_F(RightPlayTest, MediumHexagonPointSelectsTheHexagonItLiesIn) {
    playCustom(2, 1, 1);
    EXPECT_EQ(view().cellAtWindowPoint(162, 239), (CellPos{2, 6}));
}

TEST_F(RightPlayTest, APressThatHoldsNoTileChoosesNoLine) {
    playCustom(0, 3, 1); // 7 x 4 triangle cells, 84-pixel boxes
    prepareAndStart();
    const std::vector<int> before = layout();
    const Point o = view().boardOrigin();
    // The drag ends on this cell's centre, so a line could be chosen if the press were judged by
    // where the pointer goes and not by where it went down.
    const Point band = view().cellCentre({1, 0});
    const struct {
        const char* what;
        Point press;
    } cases[] = {
        {"outside the big triangle, top left", {o.x + 10, o.y + 10}},
        {"in the empty corner cell (0, 1)", {o.x + 20, o.y + 200}},
        {"left of the board", {o.x - 20, o.y + 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes sure that the point really misses the tiles; otherwise the checks below would
        // prove nothing about a press off the tiles.
        ASSERT_EQ(view().cellAtWindowPoint(unsigned(c.press.x), unsigned(c.press.y)), CellPos{});
        controller_->onMouseDown(MouseKeys::LeftButton, unsigned(c.press.x), unsigned(c.press.y));
        controller_->onMouseDrag(MouseKeys::LeftButton, unsigned(band.x), unsigned(band.y));
        // Gives a press that was wrongly accepted time to prepare a move. The loop ends at once if
        // the timer was never bound, and the limit of 40 keeps a timer that stays bound from
        // hanging the test.
        for (int i = 0; i < 40 && app_->isTimerBound(PuzzleView::kPressTimer); ++i)
            tick(PuzzleView::kPressTimer);
        EXPECT_FALSE(view().isMovePrepared());
        controller_->onMouseUp(MouseKeys::LeftButton, unsigned(band.x), unsigned(band.y));
        EXPECT_FALSE(view().isMoveAnimating());
        EXPECT_EQ(layout(), before);
        EXPECT_EQ(view().moveCount(), 0);
    }
}

TEST_F(RightPlayTest, NoLevelStartsSolvedAndScramblesRepeat) {
    // A single scramble move is the hardest case: if it left the board as it was, nothing after it
    // would hide that and the level would start solved.
    settings().setScrambleCount(3, 1);
    std::vector<std::vector<int>> firstRun;
    for (int run = 0; run < 2; ++run) {
        // Restarting the shared generator makes the second run draw the same numbers, so its start
        // 12, say, must equal entry 12 of the first run.
        GameRandom::shared().restart();
        for (int start = 0; start < 30; ++start) {
            SCOPED_TRACE(start);
            loadSaved("-1", 0, 0, 0); // Easy Tri Tiles, afresh
            prepare();
            EXPECT_FALSE(puzzle().checkSolved(nullptr));
            EXPECT_LT(view().percentCorrect(), 100);
            if (run == 0)
                firstRun.push_back(layout());
            else
                EXPECT_EQ(layout(), firstRun[size_t(start)]);
        }
    }
}

TEST_F(RightPlayTest, LeavingDuringTheSetUpSavesTheLevelToStartAfresh) {
    playLevels();
    view().startLevel();         // Easy Square Tiles
    for (int i = 0; i < 30; ++i) // faded in, partly scrambled
        tick(PuzzleView::kFadeTimer);
    ASSERT_TRUE(view().isBusy());
    // The board is half scrambled at this point. The save must name this level, 1, with no time
    // and no moves, so that loading runs a full scramble and does not resume the partial one.
    leaveAndSave();
    EXPECT_EQ(settings().level(), 1);
    EXPECT_EQ(settings().played(), 0);
    EXPECT_EQ(settings().moves(), 0);

    playLevels(true);
    EXPECT_STREQ(view().currentEntry()->name, "Easy Square Tiles");
    EXPECT_EQ(view().scrambleLeft(), settings().scrambleCount(3));
    prepare();
    EXPECT_FALSE(view().isSolved());
    EXPECT_LT(view().percentCorrect(), 100);
}

TEST_F(RightPlayTest, LeavingOnTheCompletionPictureSavesTheNextLevelAfresh) {
    loadOneMoveFromHome(1, {0, 0}, Directions::Up); // Easy Square Tiles
    prepareAndStart();
    // Dragging down column 0 reverses it a second time, which undoes the one move that separated
    // the board from home.
    dragMove({0, 0}, {0, 5});
    animate();
    ASSERT_TRUE(view().isSolved());
    leaveAndSave();
    // Level 1 is finished, so the save points at level 2 with zero time and moves; the solved
    // board must not come back.
    EXPECT_EQ(settings().level(), 2);
    EXPECT_EQ(settings().played(), 0);
    EXPECT_EQ(settings().moves(), 0);

    playLevels(true);
    EXPECT_STREQ(view().currentEntry()->name, "Easy Hex Tiles");
    prepare();
    EXPECT_FALSE(puzzle().checkSolved(nullptr));
}

TEST_F(RightPlayTest, NumbersFromTheSettingsFileAreKeptInRange) {
    const struct {
        int scramble;
        int played;
        int moves;
        int expectedScramble;
        int expectedSeconds;
        int expectedMoves;
    } cases[] = {
        {2000000000, 5, 6, 100, 5, 6},
        {-7, -5, -6, 1, 0, 0},
        {0, INT_MIN, INT_MIN, 1, 0, 0},
        {55, 10, 2, 55, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scramble);
        settings().setScrambleCount(3, c.scramble);
        loadSaved("-1", 0, 0, 0); // afresh: the scramble count is used
        EXPECT_EQ(view().scrambleLeft(), c.expectedScramble);

        // A fresh load shows the home layout until the scramble runs. Exchanging two tiles that
        // point the same way gives a position that is possible but not home, so the load restores
        // it with its time and moves and does not start afresh with zeros.
        loadSaved("-1", 0, 0, 0);
        std::vector<int> position = layout();
        std::swap(position[0], position[2]); // two upward tiles
        loadSaved(SavedGameText::joinIntegers(position), 0, c.played, c.moves);
        EXPECT_EQ(view().elapsedSeconds(), c.expectedSeconds);
        EXPECT_EQ(view().moveCount(), c.expectedMoves);
        paint();
    }
}

TEST_F(RightPlayTest, HelpDuringAMoveLetsTheMoveLandAndThePlayGoOn) {
    settings().setAnimation(true);
    // Column 1 is the one out of place, while the drag below moves column 0. The move therefore
    // does not solve the level, and play can go on after the help screen.
    loadOneMoveFromHome(1, {1, 0}, Directions::Up);
    prepareAndStart();
    dragMove({0, 0}, {0, 5});
    ASSERT_TRUE(view().isMoveAnimating());
    command(PuzzleView::kHelpCommand);
    EXPECT_EQ(controller_->current(), ScreenId::Help);
    EXPECT_FALSE(view().isMoveAnimating());
    EXPECT_EQ(view().moveCount(), 1);
    controller_->switchTo(ScreenId::Game);
    expectPlayStateConsistent();
    // The helper would also accept a toolbar and clock that are both off; this line requires the
    // level to be in play.
    EXPECT_TRUE(toolbarEnabled());
}

TEST_F(RightPlayTest, DialogsOverASolvingMoveLeaveTheClockStopped) {
    settings().setAnimation(true);
    for (int id :
         {PuzzleView::kOptionsCommand, PuzzleView::kLeaveCommand, PuzzleView::kPauseCommand}) {
        SCOPED_TRACE(id);
        loadOneMoveFromHome(1, {2, 0}, Directions::Up);
        prepareAndStart();
        dragMove({2, 0}, {2, 5}); // the solving move
        ASSERT_TRUE(view().isMoveAnimating());
        // The No is there for the quit question of the leave command. It must not restart the
        // clock, as it does during ordinary play, because the move in flight solves the level.
        answer({MessageBox::IdNo});
        command(id);
        animate();
        EXPECT_TRUE(view().isSolved());
        EXPECT_FALSE(view().isPaused());
        expectPlayStateConsistent();
        EXPECT_FALSE(clockRunning());
    }
}

TEST_F(RightPlayTest, ClosingTheWindowFromTheHelpScreenAsksAsTheGameDoes) {
    playLevels();
    prepareAndStart();
    command(PuzzleView::kHelpCommand);
    ASSERT_EQ(controller_->current(), ScreenId::Help);
    answer({MessageBox::IdNo});
    // False means that the window stays open. The question is the game's own although the help
    // screen is showing, so a game behind it cannot be lost unasked.
    EXPECT_FALSE(controller_->onClose());
    EXPECT_EQ(captions(), std::vector<QString>{"Quit zelvo?"});
    answer({MessageBox::IdYes, MessageBox::IdYes});
    EXPECT_TRUE(controller_->onClose());
    EXPECT_EQ(captions(), (std::vector<QString>{"Quit zelvo?", "Save game?"}));
    EXPECT_TRUE(settings().hasSavedGame());
}
