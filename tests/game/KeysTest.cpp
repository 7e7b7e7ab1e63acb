// The game screen played from the keyboard, through the window's own key events.
#include "GameScreenFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <deque>
#include <map>

namespace {

// Plays the game screen by sending key clicks to the application's window and then reading the
// view's state. The fixture's loaders put a level on the board, prepareAndStart brings it into
// play, and the helpers here move the cursor, take a tile or run the solution from that point.
// Taking a tile and lighting a line start fades, so the tests call settleFade between such keys,
// and animate lets a move land before its result is read. Replies to questions are queued with
// answer, which has to come before the key or command that asks.
class KeysTest : public GameScreenTest {
  protected:
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(app_->window(), k, modifiers);
    }
    // Arrow keys along the shortest way from the cursor to cell.
    void walkCursorTo(CellPos target) {
        const std::pair<Direction, Qt::Key> arrows[] = {{Directions::Up, Qt::Key_Up},
                                                        {Directions::Right, Qt::Key_Right},
                                                        {Directions::Down, Qt::Key_Down},
                                                        {Directions::Left, Qt::Key_Left}};
        // Breadth-first search from the cursor: paths maps a reached cell to the keys that lead
        // there and doubles as the visited set. It starts with the cursor's own cell and an empty
        // path, so a target already under the cursor needs no key.
        std::map<std::pair<int, int>, std::vector<Qt::Key>> paths{
            {{view().cursorCell().column, view().cursorCell().row}, {}}};
        std::deque<CellPos> todo{view().cursorCell()};
        while (!todo.empty() && !paths.count({target.column, target.row})) {
            const CellPos cell = todo.front();
            todo.pop_front();
            for (const auto& [d, k] : arrows) {
                // Steps come from BoardCursor itself, so the route follows the board's shape
                // instead of plain column and row arithmetic.
                const CellPos next = BoardCursor::step(puzzle(), cell, d);
                // A cell reached before keeps its first path, which is a shortest one because
                // cells leave the queue in order of distance. Without this check an unreachable
                // target would keep the search going round in circles.
                if (paths.count({next.column, next.row}))
                    continue;
                // A copy, since the same stored path is extended again for the other arrows.
                auto path = paths[{cell.column, cell.row}];
                path.push_back(k);
                paths[{next.column, next.row}] = path;
                todo.push_back(next);
            }
        }
        // If the search ended without finding target, this lookup inserts an empty path, no key is
        // pressed and the assertion below fails.
        for (Qt::Key k : paths[{target.column, target.row}])
            key(k);
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_EQ(view().cursorCell(), target);
    }
    // Space on the cursor's tile and a line lit along the row.
    void takeTileAndLightARow() {
        key(Qt::Key_Space);
        settleFade();
        key(Qt::Key_Right);
        settleFade();
        // Right may light no line from where the cursor stands, so Left is tried as well; either
        // gives a line along the row.
        if (!view().isMovePrepared())
            key(Qt::Key_Left);
        settleFade();
        ASSERT_TRUE(view().isTileTaken());
        ASSERT_TRUE(view().isMovePrepared());
    }
    // The solution, asked for and agreed to, until its last move is in flight.
    void runSolutionToItsLastMove() {
        // The Yes is queued first because the command asks before it starts the solution.
        answer({MessageBox::IdYes});
        command(PuzzleView::kSolutionCommand);
        // A turn ticks the move timer while a move is in flight and otherwise the solution timer,
        // which brings on the next move. The level counts as solved while its last move is still
        // animating, so the loop stops with that move in flight. The limit of 2000 turns ends the
        // loop if the level never gets solved.
        for (int i = 0; i < 2000 && !view().level()->isSolved(); ++i)
            tick(app_->isTimerBound(PuzzleView::kMoveTimer) ? PuzzleView::kMoveTimer
                                                            : PuzzleView::kSolutionTimer);
        ASSERT_TRUE(view().isShowingSolution());
        ASSERT_TRUE(view().isMoveAnimating());
    }
};

// One row for the loop below: cell and d set up the board through loadOneMoveFromHome, cell is
// also where the tile is taken, and directionKey lights the line that solves it. The key need not
// point along d: the first row pairs Right with the Left arrow, while the third pairs UpRight with
// keypad 9.
struct KeyLevel {
    int level; // a picture level of the table, one move from solved
    CellPos cell;
    Direction d;
    Qt::Key directionKey;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(KeysTest, EachShapeIsSolvedWithKeysAlone) {
    const KeyLevel levels[] = {
        {3, {3, 0}, Directions::Right, Qt::Key_Left, Qt::NoModifier},
        {4, {2, 2}, Directions::Up, Qt::Key_Down, Qt::NoModifier},
        {5, {1, 2}, Directions::UpRight, Qt::Key_9, Qt::KeypadModifier},
        {5, {1, 4}, Directions::DownRight, Qt::Key_PageDown, Qt::NoModifier},
    };
    for (const KeyLevel& l : levels) {
        loadOneMoveFromHome(l.level, l.cell, l.d);
        prepare();
        key(Qt::Key_Return); // the start picture
        ASSERT_TRUE(view().levelInPlay());
        // The first row is recognised by its address, which works only because l is a reference
        // into the array and not a copy.
        if (&l == &levels[0]) { // later levels keep the keyboard player's cursor
            EXPECT_FALSE(view().isCursorShown());
        }
        key(Qt::Key_Right); // shows the cursor on the middle tile, one step on
        EXPECT_TRUE(view().isCursorShown());
        walkCursorTo(l.cell);
        key(Qt::Key_Space);
        EXPECT_TRUE(view().isTileTaken());
        settleFade();
        key(l.directionKey, l.modifiers);
        settleFade();
        ASSERT_TRUE(view().isMovePrepared()) << "level " << l.level;
        // Return makes the prepared move, and animate lets it land before the result is read.
        key(Qt::Key_Return);
        animate();
        EXPECT_TRUE(view().isSolved()) << "level " << l.level;
        EXPECT_EQ(view().moveCount(), 1);
        key(Qt::Key_Space); // the completion picture: on to the next level
        EXPECT_FALSE(view().isSolved());
        // While level i is in play nextLevel is i + 1. Solving level 3 and dismissing its picture
        // starts level 4, so 5 is expected.
        EXPECT_EQ(view().nextLevel(), l.level + 2);
    }
}

TEST_F(KeysTest, TheCursorStartsOnTheMiddleTileOfEachLevel) {
    playLevels();
    prepareAndStart();
    // The first arrow shows the cursor one step from the middle, so Down has to bring it back
    // exactly there.
    key(Qt::Key_Up);
    key(Qt::Key_Down);
    EXPECT_EQ(view().cursorCell(), BoardCursor::middleOf(puzzle()));
}

TEST_F(KeysTest, EscapePutsTheTileBackAndAMousePressDropsIt) {
    playLevels();
    prepareAndStart();
    key(Qt::Key_Space);
    settleFade();
    key(Qt::Key_Left);
    settleFade();
    EXPECT_TRUE(view().isMovePrepared());
    // With a tile taken Escape only puts it back; with none taken it asks about quitting, as
    // ToolbarShortcuts checks.
    key(Qt::Key_Escape);
    EXPECT_FALSE(view().isTileTaken());
    EXPECT_FALSE(view().isMovePrepared());
    EXPECT_TRUE(captions().empty()); // no question to leave
    settleFade();
    EXPECT_FLOAT_EQ(view().fadeLevel(), 1.0f);

    // The tile is taken a second time so that the mouse press below has something to drop.
    key(Qt::Key_Space);
    settleFade();
    key(Qt::Key_Left);
    const Point corner = view().boardOrigin();
    // The point lies two pixels in from the corner of the board square. This one press must clear
    // the taken tile, the cursor and the line.
    controller_->onMouseDown(MouseKeys::LeftButton, unsigned(corner.x + 2), unsigned(corner.y + 2));
    EXPECT_FALSE(view().isTileTaken());
    EXPECT_FALSE(view().isCursorShown());
    EXPECT_FALSE(view().isMovePrepared());
}

TEST_F(KeysTest, ALineNeedsAnAxisOfTheShape) {
    playLevels(); // triangles: rows and both diagonals, no vertical line
    prepareAndStart();
    key(Qt::Key_Space);
    settleFade();
    key(Qt::Key_Up);
    settleFade();
    EXPECT_FALSE(view().isMovePrepared());
    // Space is not pressed again, so the tile has to stay taken after a direction that lights
    // nothing.
    key(Qt::Key_Home);
    settleFade();
    EXPECT_TRUE(view().isMovePrepared());
}

TEST_F(KeysTest, ToolbarShortcuts) {
    playLevels();
    prepareAndStart();
    key(Qt::Key_P);
    EXPECT_TRUE(view().isPaused());
    key(Qt::Key_P);
    EXPECT_FALSE(view().isPaused());
    key(Qt::Key_P);
    key(Qt::Key_Space); // as a click on the pause picture
    EXPECT_FALSE(view().isPaused());

    // Only a change is checked, so it does not matter whether the sound starts on or off.
    const bool muted = view().isMuted();
    key(Qt::Key_M);
    EXPECT_NE(view().isMuted(), muted);

    const int dialogs = prompter_.dialogsRun;
    key(Qt::Key_O);
    EXPECT_EQ(prompter_.dialogsRun, dialogs + 1);

    key(Qt::Key_F1);
    EXPECT_EQ(controller_->current(), ScreenId::Help);
    key(Qt::Key_Return);
    EXPECT_EQ(controller_->current(), ScreenId::Game);

    // Both keys ask the same question, and No keeps the level in play. Calling answer also starts
    // the captions afresh, which is why one caption is expected on both passes.
    for (auto [k, modifiers] :
         {std::pair{Qt::Key_Q, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        answer({MessageBox::IdNo});
        key(k, modifiers);
        ASSERT_EQ(captions().size(), 1u);
        EXPECT_EQ(captions()[0], QStringLiteral("Quit zelvo?"));
        EXPECT_TRUE(view().levelInPlay());
    }
    // The Yes goes to the quit question; the No stands ready for a further one.
    answer({MessageBox::IdYes, MessageBox::IdNo});
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(view().gameInProgress());
}

TEST_F(KeysTest, AKeyThatStopsTheSolutionDoesNothingElse) {
    // Animation is on so that a move takes time and the key can arrive while it is in flight.
    settings().setAnimation(true);
    struct Case {
        Qt::Key k;
        Qt::KeyboardModifiers modifiers;
        bool onLastMove;
    };
    const Case cases[] = {{Qt::Key_P, Qt::NoModifier, false},
                          {Qt::Key_Escape, Qt::NoModifier, false},
                          {Qt::Key_Z, Qt::ControlModifier, false},
                          {Qt::Key_Right, Qt::NoModifier, false},
                          {Qt::Key_Return, Qt::NoModifier, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        loadSaved("-1", 1, 0, 0);
        prepareAndStart();
        if (c.onLastMove) {
            runSolutionToItsLastMove();
        } else {
            answer({MessageBox::IdYes});
            command(PuzzleView::kSolutionCommand);
            ASSERT_TRUE(view().isMoveAnimating());
        }
        // No reply is queued and the captions start empty, so a question raised by the key would
        // show up below.
        answer({});
        key(c.k, c.modifiers);
        EXPECT_FALSE(view().isShowingSolution());
        EXPECT_FALSE(view().isMoveAnimating()); // the move in flight lands
        EXPECT_TRUE(captions().empty());        // no question to leave
        EXPECT_FALSE(view().isPaused());
        EXPECT_FALSE(view().isCursorShown());
        // Ctrl+Z is the telling case: had it also undone the move that landed, the count would be
        // 0.
        if (!c.onLastMove) {
            EXPECT_EQ(view().moveCount(), 1); // the first move landed, and was not undone
        }
        EXPECT_EQ(view().isSolved(), c.onLastMove); // the completion picture stays
        // Level 1 was loaded, so nextLevel is 2. Had Return also dismissed the completion picture,
        // the game would have gone on and this would be 3.
        EXPECT_EQ(view().nextLevel(), 2);
        // The next press of the key does its job.
        if (c.k == Qt::Key_P) {
            key(c.k, c.modifiers);
            EXPECT_TRUE(view().isPaused());
        }
    }
}

TEST_F(KeysTest, TheMuteKeyTurnsTheMuteButtonToo) {
    playLevels();
    prepareAndStart();
    const ShapedButton& mute = view().toolbarButton(PuzzleView::kMuteCommand);
    ASSERT_FALSE(view().isMuted());
    EXPECT_TRUE(mute.isToggled()); // toggled is the speaker face: sound on
    key(Qt::Key_M);
    EXPECT_TRUE(view().isMuted());
    EXPECT_FALSE(mute.isToggled());
    // A click turns the button itself and then sends the command: still in step.
    QTest::mouseClick(mute.widget(), Qt::LeftButton, {}, mute.widget()->rect().center());
    // The click's command has to be handled before the state is read, so waiting events are run
    // here.
    QCoreApplication::processEvents();
    EXPECT_FALSE(view().isMuted());
    EXPECT_TRUE(mute.isToggled());
    key(Qt::Key_M);
    EXPECT_TRUE(view().isMuted());
    EXPECT_FALSE(mute.isToggled());
}

TEST_F(KeysTest, UndoHintAndSolutionPutATakenTileBack) {
    for (int id :
         {PuzzleView::kUndoCommand, PuzzleView::kHintCommand, PuzzleView::kSolutionCommand}) {
        SCOPED_TRACE(id);
        loadSaved("-1", 1, 0, 0); // Easy Square Tiles, afresh: hints are known
        prepareAndStart();
        // One finished move gives Undo something to take back.
        dragMove({0, 2}, {5, 2});
        animate();
        takeTileAndLightARow();
        answer({MessageBox::IdYes});
        command(id);
        EXPECT_FALSE(view().isTileTaken());
        EXPECT_FALSE(view().isMovePrepared());
        settleFade();
        if (id == PuzzleView::kHintCommand) { // no fade brightens the lit line away
            EXPECT_TRUE(view().isHintLit());
            EXPECT_FLOAT_EQ(view().fadeLevel(), 0.4f);
            continue;
        }
        if (id == PuzzleView::kSolutionCommand) {
            EXPECT_TRUE(view().isShowingSolution());
            continue;
        }
        animate();
        EXPECT_EQ(view().moveCount(), 0);
        // Return takes the tile again; it does not reverse the row lit before.
        const std::vector<int> before = layout();
        key(Qt::Key_Return);
        animate();
        EXPECT_TRUE(view().isTileTaken());
        // A row still prepared from before would have been moved by Return, changing the layout
        // and raising the count to 1.
        EXPECT_EQ(layout(), before);
        EXPECT_EQ(view().moveCount(), 0);
    }
}

TEST_F(KeysTest, HelpAndHistoryKeysNeedNoActiveWindow) {
    loadSaved("-1", 1, 0, 0);
    prepareAndStart();
    dragMove({0, 2}, {5, 2});
    animate();
    // As after a dialog without a window manager: the game's window is not the active one.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Guards the premise: with the game's window active, the keys below would prove nothing about
    // an inactive one.
    ASSERT_NE(QApplication::activeWindow(), app_->window());

    const std::pair<Qt::Key, Qt::KeyboardModifiers> steps[] = {
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
    int moves = 1;
    for (const auto& [k, modifiers] : steps) {
        key(k, modifiers);
        animate();
        // Plain Ctrl+Z takes a move off and the other two combinations put it back, so the count
        // runs 1, then 0, 1, 0, 1.
        moves += k == Qt::Key_Z && modifiers == Qt::ControlModifier ? -1 : 1;
        EXPECT_EQ(view().moveCount(), moves) << k;
    }
    answer({MessageBox::IdYes});
    key(Qt::Key_H);
    EXPECT_TRUE(view().isHintLit());
    // Calling answer drops the hint's caption, so the list below holds the solution's question
    // alone.
    answer({MessageBox::IdNo});
    key(Qt::Key_S);
    EXPECT_EQ(captions(), std::vector<QString>{"Show solution?"});
}

TEST_F(KeysTest, ThePausePictureLeavesNoCursorRing) {
    loadSaved("-1", 1, 0, 0);
    prepareAndStart();
    key(Qt::Key_Right);
    walkCursorTo({0, 0});
    app_->window()->grab(); // what is waiting is painted: the ring shows
    key(Qt::Key_P);
    ASSERT_TRUE(view().isPaused());
    // Grabbed before the full redraw, so it holds what the P key itself left on the window, a
    // leftover ring included.
    const QImage shown = app_->window()->grab().toImage();
    paint(); // the paused screen drawn afresh
    const Canvas& fresh = app_->windowDC();
    const Point o = view().boardOrigin();
    int differing = 0;
    // Only the board square is compared, and the mask drops the alpha byte so that just the
    // colours count.
    for (int y = o.y; y < o.y + PuzzleView::kBoardSize; ++y)
        for (int x = o.x; x < o.x + PuzzleView::kBoardSize; ++x)
            differing += (shown.pixel(x, y) & 0xffffff) != (fresh.pixel(x, y) & 0xffffff);
    EXPECT_EQ(differing, 0);
}

TEST_F(KeysTest, EveryTooltipNamesItsKeys) {
    const std::pair<int, const char*> tips[] = {
        {PuzzleView::kLeaveCommand, "Leave this game (Ctrl+Q or Esc)"},
        {PuzzleView::kHelpCommand, "Show the help screen (F1)"},
        {PuzzleView::kOptionsCommand, "Display game options (O)"},
        {PuzzleView::kPauseCommand, "Pause the game (P)"},
        {PuzzleView::kMuteCommand, "Toggle muting of sound effects (M)"},
        {PuzzleView::kUndoCommand, "Undo (Ctrl+Z)"},
        {PuzzleView::kRedoCommand, "Redo (Ctrl+Shift+Z or Ctrl+Y)"},
        {PuzzleView::kHintCommand, "Hint (H)"},
        {PuzzleView::kSolutionCommand, "Show the solution (S)"},
        {PuzzleView::kRestartCommand, "Restart the level from its scrambled start (R)"}};
    showGame(); // the toolbar is made when the game screen first shows
    for (const auto& [id, text] : tips)
        EXPECT_EQ(view().toolbarButton(id).widget()->toolTip().toStdString(), text) << id;
}

} // namespace
