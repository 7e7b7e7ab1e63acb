// The screen's states, its toolbar, the clock and the quit dialogue.
#include "GameScreenFixture.h"

#include "store/SavedGameText.h"

// Takes the game screen through preparing, waiting, playing, paused, help and solved, and checks
// after each step which input is accepted, whether the clock runs and whether the toolbar is
// enabled. Tests send mouse events, commands and timer ticks, and queue the answers to message
// boxes before the action that asks. The saving tests go on to compare the settings with the
// layout, time and moves on the screen. The order of steps matters: a level has to be prepared and
// then started by a click before moves count.
class ScreenStateTest : public GameScreenTest {};

TEST_F(ScreenStateTest, PreparingWaitingPlayingPausedAndHelp) {
    playLevels();
    // Preparing.
    EXPECT_TRUE(view().isBusy());
    EXPECT_FALSE(toolbarEnabled());
    EXPECT_FALSE(clockRunning());
    EXPECT_TRUE(view().toolbarButton(PuzzleView::kLeaveCommand).isVisible());
    // A press is refused while the level is being set up, and no press timer is left behind that
    // could prepare a move later.
    EXPECT_FALSE(controller_->onMouseDown(MouseKeys::LeftButton, 100, 200));
    EXPECT_FALSE(app_->isTimerBound(PuzzleView::kPressTimer));

    // Waiting: a click beside the board does nothing, one on its edge line starts.
    prepare();
    EXPECT_FALSE(toolbarEnabled());
    EXPECT_FALSE(clockRunning());
    const Point o = view().boardOrigin();
    // The release of the button is what starts the level. The clickable area includes the line at
    // offset 336, so 337 is the first column outside it.
    controller_->onMouseUp(MouseKeys::LeftButton, unsigned(o.x + 337), unsigned(o.y + 100));
    EXPECT_TRUE(view().isWaitingForStart());
    EXPECT_FALSE(
        controller_->onMouseUp(MouseKeys::LeftButton, unsigned(o.x + 336), unsigned(o.y + 336)));
    EXPECT_FALSE(view().isWaitingForStart());

    // Playing.
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_TRUE(view().toolbarButton(PuzzleView::kMuteCommand).isEnabled());
    EXPECT_TRUE(clockRunning());
    tick(PuzzleView::kClockTimer);
    tick(PuzzleView::kClockTimer);
    EXPECT_EQ(view().elapsedSeconds(), 2);
    EXPECT_FALSE(controller_->onTimer(4999, 0));

    // Paused: commands and presses are refused; a board click continues.
    command(PuzzleView::kPauseCommand);
    EXPECT_TRUE(view().isPaused());
    EXPECT_FALSE(toolbarEnabled());
    EXPECT_FALSE(clockRunning());
    EXPECT_EQ(sound_.plays.back().id, 274);
    // The refusal shows twice: the command reports false, and the mute state stays as it was.
    EXPECT_FALSE(controller_->onCommand(PuzzleView::kMuteCommand, 0, 0));
    EXPECT_FALSE(view().isMuted());
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(o.x + 10), unsigned(o.y + 300));
    EXPECT_FALSE(app_->isTimerBound(PuzzleView::kPressTimer));
    paint();
    clickBoard();
    EXPECT_FALSE(view().isPaused());
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_TRUE(clockRunning());

    // Help: the toolbar hides, clock ticks are lost, the same game comes back.
    command(PuzzleView::kHelpCommand);
    EXPECT_EQ(controller_->current(), ScreenId::Help);
    EXPECT_FALSE(view().toolbarButton(PuzzleView::kHelpCommand).isVisible());
    // The clock had reached 2 seconds before the pause, so it must still read 2 after a tick on
    // the help screen.
    tick(PuzzleView::kClockTimer);
    EXPECT_EQ(view().elapsedSeconds(), 2);
    controller_->next(ScreenId::Help);
    EXPECT_EQ(controller_->current(), ScreenId::Game);
    EXPECT_TRUE(view().toolbarButton(PuzzleView::kHelpCommand).isVisible());
    EXPECT_TRUE(toolbarEnabled());
    // Still 1, so coming back did not start another level; not being busy shows that this one was
    // not prepared again.
    EXPECT_EQ(view().nextLevel(), 1);
    EXPECT_FALSE(view().isBusy());
}

TEST_F(ScreenStateTest, MuteButtonClicksThenMutesAndUnmutesSilently) {
    playLevels();
    prepareAndStart();
    // Forgets the sounds of starting the level, so that the counts below concern the button alone.
    sound_.plays.clear();
    command(PuzzleView::kMuteCommand);
    EXPECT_TRUE(view().isMuted());
    ASSERT_EQ(sound_.plays.size(), 1u);
    EXPECT_EQ(sound_.plays[0].id, 274);
    // The click sounds before the state changes. The first press is therefore heard and then
    // mutes; the second falls while mute is still on, so the number of sounds stays at 1.
    command(PuzzleView::kMuteCommand);
    EXPECT_FALSE(view().isMuted());
    EXPECT_EQ(sound_.plays.size(), 1u);
    // The button mutes this screen only and leaves the stored option alone.
    EXPECT_FALSE(settings().muteSoundEffects());
}

TEST_F(ScreenStateTest, ClockShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(PuzzleView::formatClock(0), "00:00:00");
    // 3725 is 1 x 3600 + 2 x 60 + 5. In the next case 360000 is 100 x 3600, so the hours widen to
    // three digits and do not wrap.
    EXPECT_EQ(PuzzleView::formatClock(3725), "01:02:05");
    EXPECT_EQ(PuzzleView::formatClock(360000), "100:00:00");
}

TEST_F(ScreenStateTest, QuittingACustomLevelNeverAsksAboutSaving) {
    // An earlier save is planted so that overwriting or clearing it would show. It is only
    // compared as text and need not be a possible position.
    settings().setSavedGame("1;2;3");
    playCustom(1, 3, 0);
    prepareAndStart();
    answer({MessageBox::IdYes});
    EXPECT_TRUE(view().onClose());
    ASSERT_EQ(captions(), std::vector<QString>{"Quit zelvo?"});
    EXPECT_EQ(prompter_.boxes[0].text, "Are you sure you want to quit zelvo?");
    EXPECT_EQ(prompter_.boxes[0].type, MessageBox::YesNo | MessageBox::IconQuestion);
    EXPECT_TRUE(prompter_.boxes[0].centred);
    EXPECT_EQ(*settings().savedGame(), "1;2;3");
}

// The same refusal is given in four states: preparing, waiting, playing and paused. The clock may
// run afterwards only in the third; restarting it in the others would count time in which nobody
// can move.
TEST_F(ScreenStateTest, AnsweringNoRestartsTheClockOnlyWhilePlaying) {
    playLevels();
    answer({MessageBox::IdNo});
    EXPECT_FALSE(view().onClose()); // preparing: the clock stays stopped
    EXPECT_FALSE(clockRunning());
    prepare();
    answer({MessageBox::IdNo});
    EXPECT_FALSE(view().onClose());
    EXPECT_FALSE(clockRunning());
    clickBoard();
    answer({MessageBox::IdNo});
    EXPECT_FALSE(view().onClose());
    EXPECT_TRUE(clockRunning());
    command(PuzzleView::kPauseCommand);
    answer({MessageBox::IdNo});
    EXPECT_FALSE(view().onClose());
    EXPECT_FALSE(clockRunning());
    EXPECT_TRUE(view().isPaused());
}

TEST_F(ScreenStateTest, QuitWithoutSavingWritesNothing) {
    playLevels();
    prepareAndStart();
    answer({MessageBox::IdYes, MessageBox::IdNo});
    EXPECT_TRUE(view().onClose());
    EXPECT_EQ(captions(), (std::vector<QString>{"Quit zelvo?", "Save game?"}));
    EXPECT_EQ(prompter_.boxes[1].text, "Save your progress before exiting?");
    // Declining the save still lets the window close, but must leave no saved game behind.
    EXPECT_FALSE(settings().hasSavedGame());
}

TEST_F(ScreenStateTest, LeaveWithSaveThenLoadGameBringsBackTheSamePosition) {
    settings().setScrambleCount(1, 0);
    playLevels();
    // Move on to a Medium square picture, unscrambled.
    for (int i = 1; i <= 16; ++i)
        view().startLevel();
    // The drags below rely on this board's size, column 0 reaching down to row 11, so the test
    // stops here if the table leads elsewhere.
    ASSERT_STREQ(view().currentEntry()->name, "Hard Square Image");
    prepareAndStart();
    dragMove({0, 0}, {0, 11});
    animate();
    dragMove({3, 2}, {7, 2});
    animate();
    // One tick is one second, so 75 ticks must come back as 75 in the settings and after loading.
    for (int i = 0; i < 75; ++i)
        tick(PuzzleView::kClockTimer);
    const std::vector<int> position = layout();

    answer({MessageBox::IdYes, MessageBox::IdYes});
    command(PuzzleView::kLeaveCommand);
    EXPECT_EQ(controller_->current(), ScreenId::Menu);
    EXPECT_FALSE(view().gameInProgress());
    EXPECT_EQ(view().nextLevel(), 0);
    EXPECT_FALSE(clockRunning());

    // Written to the settings file, in full.
    Settings stored(nullptr, settings().filePath());
    stored.load();
    EXPECT_EQ(stored.level(), 16);
    EXPECT_EQ(stored.played(), 75);
    EXPECT_EQ(stored.moves(), 2);
    EXPECT_EQ(*stored.savedGame(), SavedGameText::joinIntegers(position));

    playLevels(true);
    EXPECT_STREQ(view().currentEntry()->name, "Hard Square Image");
    EXPECT_EQ(layout(), position);
    EXPECT_EQ(view().elapsedSeconds(), 75);
    EXPECT_EQ(view().moveCount(), 2);
    // Preparing a restored level must not scramble it, so the layout is compared once more after
    // the start.
    prepareAndStart();
    EXPECT_EQ(layout(), position);
}

TEST_F(ScreenStateTest, SavingDuringAMoveSavesTheMoveAsMade) {
    settings().setAnimation(true);
    loadOneMoveFromHome(1, {0, 0}, Directions::Up); // Easy Square Tiles, 6 x 6
    prepareAndStart();
    std::vector<int> expected = layout();
    // The layout lists cells row by row, so on this 6 x 6 board its first six entries are row 0.
    // The drag from column 0 to column 5 reverses exactly those.
    std::reverse(expected.begin(), expected.begin() + 6);
    dragMove({0, 0}, {5, 0});
    ASSERT_TRUE(view().isMoveAnimating());
    answer({MessageBox::IdYes, MessageBox::IdYes});
    // The animation has not finished, yet the save must hold the board as it will be after the
    // move, with that move counted. Saving the old layout with the new count would make the two
    // disagree.
    EXPECT_TRUE(view().onClose());
    EXPECT_EQ(*settings().savedGame(), SavedGameText::joinIntegers(expected));
    EXPECT_EQ(settings().moves(), 1);
    EXPECT_EQ(settings().level(), 1);
}

TEST_F(ScreenStateTest, LastLevelsCompletionClickReturnsToTheMenu) {
    const CellPos a{4, 10};
    loadOneMoveFromHome(23, a, Directions::Up);
    ASSERT_STREQ(view().currentEntry()->name, "Insane Hex Image");
    prepareAndStart();
    dragMove(a, otherEndOfALine(a)); // the one move that solves it
    animate();
    ASSERT_TRUE(view().isSolved());
    EXPECT_EQ(view().currentEntry()->winPicture, 3);
    clickBoard();
    EXPECT_EQ(controller_->current(), ScreenId::Menu);
    // Nothing follows level 23, so the counter goes back to 0 and the next game begins with the
    // table's first level.
    EXPECT_EQ(view().nextLevel(), 0);
    playLevels();
    EXPECT_STREQ(view().currentEntry()->name, "Easy Tri Tiles");
}

TEST_F(ScreenStateTest, OptionsDialogRunsWithTheClockStopped) {
    playLevels();
    prepareAndStart();
    // Starts as true so that the check below also fails if the dialog never opens and the hook is
    // not called.
    bool clockDuringDialog = true;
    prompter_.onDialog = [&](QDialog&) { clockDuringDialog = clockRunning(); };
    command(PuzzleView::kOptionsCommand);
    EXPECT_EQ(prompter_.dialogsRun, 1);
    EXPECT_FALSE(clockDuringDialog);
    EXPECT_TRUE(clockRunning());
}

TEST_F(ScreenStateTest, NothingOfALevelLeftInFlightReachesTheNextOne) {
    settings().setScrambleCount(3, 0);
    settings().setAnimation(true);
    playLevels();
    view().startLevel(); // Easy Square Tiles
    prepareAndStart();
    // Left while a move is in flight.
    dragMove({0, 0}, {0, 5});
    ASSERT_TRUE(view().isMoveAnimating());
    answer({MessageBox::IdYes, MessageBox::IdNo});
    // Yes leaves and No declines the save, while the move's animation is still running.
    command(PuzzleView::kLeaveCommand);
    ASSERT_EQ(controller_->current(), ScreenId::Menu);

    playLevels();
    EXPECT_FALSE(view().isMoveAnimating());
    // A move or press timer still bound here would act on the new level's board with the old
    // level's line.
    EXPECT_FALSE(app_->isTimerBound(PuzzleView::kMoveTimer));
    EXPECT_FALSE(app_->isTimerBound(PuzzleView::kPressTimer));
    EXPECT_FALSE(clockRunning());
    EXPECT_EQ(view().moveCount(), 0);
}

TEST_F(ScreenStateTest, APauseDuringTheSolvingMoveIsRefusedAndTheNextLevelWaitsForItsStart) {
    loadOneMoveFromHome(1, {2, 0}, Directions::Up); // Easy Square Tiles
    prepareAndStart();
    dragMove({2, 0}, {2, 5});
    // Sent before the move is played out. If it were accepted, the level would end up both solved
    // and paused, and the click below would continue it and not lead on to the next level.
    command(PuzzleView::kPauseCommand); // the solved level is not paused
    animate();
    ASSERT_TRUE(view().isSolved());
    ASSERT_FALSE(view().isPaused());
    clickBoard();
    EXPECT_STREQ(view().currentEntry()->name, "Easy Hex Tiles");
    // The click on the completion picture only begins the next level's set-up; its clock and
    // toolbar stay off until the player starts it.
    EXPECT_TRUE(view().isBusy());
    EXPECT_FALSE(clockRunning());
    EXPECT_FALSE(toolbarEnabled());
}
