// Long random sequences of what a player and the window can do to the game
// screen, from fixed seeds, with the screen's promises checked after each step.
#include "GameScreenFixture.h"

#include "play/Level.h"
#include "play/LevelTable.h"

#include <QDialog>
#include <random>

// The test parameter seeds one generator, and every random choice is drawn from it, so a failing
// seed and step number can be run again. Each step changes the screen once, then the checks
// compare it with the level's rules and the saved settings.
class RandomPlayTest : public GameScreenTest, public testing::WithParamInterface<unsigned> {
  protected:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    // Yields origin - 20 up to origin + kBoardSize + 19, so some points miss the board on either
    // side. A negative result wraps to a huge unsigned value.
    unsigned coordinate(int origin) {
        return unsigned(origin - 20 + pick(PuzzleView::kBoardSize + 40));
    }
    int yesOrNo() { return pick(2) ? MessageBox::IdYes : MessageBox::IdNo; }

    void startSomeGame() {
        settings().setAnimation(pick(2) == 0);
        settings().setScrambleCount(pick(4), 1 + pick(3));
        if (pick(4) == 0)
            playCustom(pick(3), pick(4), pick(9));
        else
            playLevels(pick(2) == 0);
    }

    // Leaving help or starting a game uses up the whole step; the random actions need a game in
    // progress.
    void step() {
        if (controller_->current() == ScreenId::Help) {
            controller_->switchTo(ScreenId::Game);
            return;
        }
        if (controller_->current() != ScreenId::Game || !view().gameInProgress()) {
            startSomeGame();
            return;
        }
        const Point o = view().boardOrigin();
        switch (pick(10)) {
        case 0:
            controller_->onMouseDown(MouseKeys::LeftButton, coordinate(o.x), coordinate(o.y));
            break;
        case 1:
            controller_->onMouseDrag(MouseKeys::LeftButton, coordinate(o.x), coordinate(o.y));
            break;
        case 2:
            controller_->onMouseUp(MouseKeys::LeftButton, coordinate(o.x), coordinate(o.y));
            break;
        case 3:
        case 4:
        case 5: {
            const int ticks = 1 + pick(30);
            // Relies on four timer ids in a row, starting at kFadeTimer.
            const int id = PuzzleView::kFadeTimer + pick(4);
            for (int i = 0; i < ticks; ++i)
                tick(id);
            break;
        }
        case 6:
            clickBoard();
            break;
        case 7:
        case 8: {
            // Answers are queued before the command, since its boxes and dialogs are answered
            // while it runs.
            answer({yesOrNo(), yesOrNo(), yesOrNo()});
            prompter_.dialogAnswers.assign(1, pick(2) ? QDialog::Accepted : QDialog::Rejected);
            command(PuzzleView::kHelpCommand + pick(7)); // every toolbar command
            break;
        }
        default:
            answer({yesOrNo(), yesOrNo(), yesOrNo()});
            if (controller_->onClose())
                view().returnToMenu(); // the window would close; start again
            break;
        }
    }

    void checkPromises() {
        if (controller_->current() != ScreenId::Game || !view().gameInProgress() || !view().level())
            return;
        const Level& level = *view().level();
        // Every tile in exactly one cell, in the rules and, once landed, on screen.
        std::vector<int> seen(size_t(level.board().tileCount()), 0);
        // A negative entry is a cell without a tile. With tiles 0 to 2, a layout of 0, 2, 2 counts
        // 1, 0, 2 and fails for both the lost and the doubled tile.
        for (int home : level.layout()) {
            if (home >= 0)
                ++seen[size_t(home)];
        }
        for (int count : seen)
            ASSERT_EQ(count, 1);
        // During a move the screen may lag behind the rules, so the two are compared only once it
        // has ended.
        if (!view().isMoveAnimating()) {
            ASSERT_EQ(layout(), level.layout());
        }
        const bool inPlay = view().levelInPlay();
        ASSERT_EQ(clockRunning(), inPlay);
        ASSERT_EQ(toolbarEnabled(), inPlay);
        ASSERT_FALSE(view().isSolved() && view().isPaused());
    }

    // A saved game loads back to a real position of its level, or to a fresh start.
    void checkSavedGame() {
        // Text already looked at is skipped, so a level is built only when the save changes.
        if (!settings().savedGame() || *settings().savedGame() == lastSaved_)
            return;
        lastSaved_ = *settings().savedGame();
        const int level = settings().level();
        if (level < 0 || level >= kLevelCount)
            return; // starts the table afresh
        // This value holds no position to resume.
        if (lastSaved_ == "-1")
            return;
        auto rules = Level::create(levelTable[size_t(level)]);
        ASSERT_TRUE(rules);
        const std::vector<int> cells = SavedGameText::readIntegers(lastSaved_, ";");
        ASSERT_TRUE(rules->resume(cells, settings().played(), settings().moves(), ""))
            << lastSaved_;
    }

    std::mt19937 random_{GetParam()};
    std::string lastSaved_;
};

TEST_P(RandomPlayTest, PromisesHoldAfterEveryStep) {
    startSomeGame();
    for (int i = 0; i < 3000; ++i) {
        step();
        checkPromises();
        checkSavedGame();
        // A failed ASSERT returns only from the helper it stands in, so the loop must look for the
        // failure itself to stop at the step that caused it.
        if (HasFatalFailure()) {
            ADD_FAILURE() << "after step " << i;
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));
