// Hints, the solution shown move by move, and the records of solves without help.
#include "GameScreenFixture.h"

// Plays levels with the hint and solution commands and checks what that does to the completion
// notes. Commands, answers to the question boxes and timer ticks are handed in by the test, so no
// real time passes. Answers must be set before the command that asks. A hint is read back from the
// painter's opacities and carried out as a drag, while a shown solution is driven by alternating
// its two timers. The last test solves unaided to show when a record is set.
class AssistTest : public GameScreenTest {
  protected:
    // The cells lit at full brightness on the dimmed board.
    std::vector<CellPos> litCells() {
        // Filled row by row, so for a lit row or column the first and last entries are its two
        // ends. With nothing dimmed, the result holds every tile of the board.
        std::vector<CellPos> cells;
        for (int r = 0; r < puzzle().rows(); ++r)
            for (int c = 0; c < puzzle().columns(); ++c)
                if (puzzle().tileAt({c, r}) && view().painter().opacity({c, r}) == 1.0f)
                    cells.push_back({c, r});
        return cells;
    }
    // Drives the solution: move ticks, then the pause before the next move.
    void runSolution() {
        // Does nothing when no solution is being shown; the bound of 2000 ticks keeps a solution
        // that never ends from hanging the test.
        for (int i = 0; i < 2000 && view().isShowingSolution(); ++i) {
            tick(app_->isTimerBound(PuzzleView::kMoveTimer) ? PuzzleView::kMoveTimer
                                                            : PuzzleView::kSolutionTimer);
        }
    }
    std::vector<std::string> notes() { return view().completionNotes(); }
};

TEST_F(AssistTest, FollowingTheLitHintsSolvesTheLevelWithHelp) {
    loadSaved("-1", 4, 0, 0); // Easy Square Image, afresh
    prepareAndStart();
    EXPECT_TRUE(view().toolbarButton(PuzzleView::kHintCommand).isEnabled());
    // One answer serves the whole loop, as later hints of the level do not ask.
    answer({MessageBox::IdYes}); // the first hint asks
    int hints = 0;
    while (!view().isSolved() && hints < 100) {
        command(PuzzleView::kHintCommand);
        ASSERT_TRUE(view().isHintLit());
        const std::vector<CellPos> line = litCells();
        ASSERT_GE(line.size(), 2u);
        // Fewer cells than tiles means that the rest of the board is dimmed.
        ASSERT_LT(line.size(), size_t(puzzle().tileCount()));
        paint();
        // The lit line is some row or column: drag from one end to the other.
        const CellPos from = line.front();
        const CellPos to = line.back();
        ASSERT_TRUE(from.row == to.row || from.column == to.column);
        dragMove(from, to);
        animate();
        ++hints;
    }
    EXPECT_TRUE(view().isSolved());
    // Each hint is followed by one drag, so this also limits the moves the hints may take.
    EXPECT_LE(hints, settings().scrambleCount(3));
    ASSERT_EQ(notes().size(), 2u);
    EXPECT_EQ(notes()[1], "Solved with help: no record.");
    paint();
}

TEST_F(AssistTest, TheHintGoesOutAfterTwoSeconds) {
    loadSaved("-1", 1, 0, 0);
    prepareAndStart();
    answer({MessageBox::IdYes});
    command(PuzzleView::kHintCommand);
    ASSERT_TRUE(view().isHintLit());
    ASSERT_TRUE(app_->isTimerBound(PuzzleView::kHintTimer));
    // Ticks come by hand, so the two seconds are checked as the timer's interval, not waited for.
    EXPECT_EQ(app_->timerInterval(PuzzleView::kHintTimer), 2000);
    tick(PuzzleView::kHintTimer);
    EXPECT_FALSE(view().isHintLit());
    EXPECT_EQ(litCells().size(), size_t(puzzle().tileCount()));
}

TEST_F(AssistTest, TheSolutionAsksFirstThenPlaysToTheEndOrUntilAClick) {
    // The fixture turns animation off; here a move has to be in flight when the click comes.
    settings().setAnimation(true);
    loadSaved("-1", 1, 0, 0);
    prepareAndStart();
    answer({MessageBox::IdNo});
    command(PuzzleView::kSolutionCommand);
    EXPECT_EQ(captions(), std::vector<QString>{"Show solution?"});
    EXPECT_FALSE(view().isShowingSolution());

    answer({MessageBox::IdYes});
    command(PuzzleView::kSolutionCommand);
    ASSERT_TRUE(view().isShowingSolution());
    tick(PuzzleView::kMoveTimer);
    const Point o = view().boardOrigin();
    // The press alone stops the solution; no release is sent.
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(o.x + 100), unsigned(o.y + 100));
    EXPECT_FALSE(view().isShowingSolution());
    EXPECT_FALSE(view().isMoveAnimating()); // the move in flight lands
    const int moves = view().moveCount();
    EXPECT_EQ(moves, 1);
    runSolution();
    EXPECT_EQ(view().moveCount(), moves); // stopped means stopped

    answer({MessageBox::IdYes});
    command(PuzzleView::kSolutionCommand);
    runSolution();
    EXPECT_TRUE(view().isSolved());
    EXPECT_FALSE(clockRunning());
    EXPECT_EQ(notes().back(), "Solved with help: no record.");
}

TEST_F(AssistTest, ASolveWithoutHelpSetsRecordsAndTheCompletionPictureSaysSo) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        loadOneMoveFromHome(1, {2, 0}, Directions::Up);
        prepareAndStart();
        // Five clock ticks in the first round and ten in the second, so the second solve is slower
        // with the same single move.
        for (int i = 0; i < 5 * (round + 1); ++i)
            tick(PuzzleView::kClockTimer);
        // Column 2 was loaded reversed from row 0 to row 5; dragging end to end reverses it back
        // to home.
        dragMove({2, 0}, {2, 5});
        animate();
        ASSERT_TRUE(view().isSolved());
        ASSERT_GE(notes().size(), 1u);
        // Both rounds expect 00:00:05, as the second solve's ten seconds must not replace the
        // record.
        EXPECT_EQ(notes()[0], "Best time 00:00:05   Fewest moves 1");
        if (round == 0) {
            ASSERT_EQ(notes().size(), 2u);
            EXPECT_EQ(notes()[1], "New best time!  Fewest moves yet!");
        } else {
            EXPECT_EQ(notes().size(), 1u); // slower, and no fewer moves
        }
        paint();
    }
}
