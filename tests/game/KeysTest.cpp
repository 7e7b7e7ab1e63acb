// The game screen played from the keyboard, through the window's own key events.
#include "GameScreenFixture.h"

#include <QAbstractButton>
#include <QTest>
#include <deque>
#include <map>

namespace {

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
        std::map<std::pair<int, int>, std::vector<Qt::Key>> paths{
            {{view().cursorCell().column, view().cursorCell().row}, {}}};
        std::deque<CellPos> todo{view().cursorCell()};
        while (!todo.empty() && !paths.count({target.column, target.row})) {
            const CellPos cell = todo.front();
            todo.pop_front();
            for (const auto& [d, k] : arrows) {
                const CellPos next = BoardCursor::step(puzzle(), cell, d);
                if (paths.count({next.column, next.row}))
                    continue;
                auto path = paths[{cell.column, cell.row}];
                path.push_back(k);
                paths[{next.column, next.row}] = path;
                todo.push_back(next);
            }
        }
        for (Qt::Key k : paths[{target.column, target.row}])
            key(k);
        ASSERT_EQ(view().cursorCell(), target);
    }
    void settleFade() {
        for (int i = 0; i < 100 && app_->isTimerBound(PuzzleView::kPressTimer); ++i)
            tick(PuzzleView::kPressTimer);
    }
};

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
        key(Qt::Key_Return);
        animate();
        EXPECT_TRUE(view().isSolved()) << "level " << l.level;
        EXPECT_EQ(view().moveCount(), 1);
        key(Qt::Key_Space); // the completion picture: on to the next level
        EXPECT_FALSE(view().isSolved());
        EXPECT_EQ(view().nextLevel(), l.level + 2);
    }
}

TEST_F(KeysTest, TheCursorStartsOnTheMiddleTileOfEachLevel) {
    playLevels();
    prepareAndStart();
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
    key(Qt::Key_Escape);
    EXPECT_FALSE(view().isTileTaken());
    EXPECT_FALSE(view().isMovePrepared());
    EXPECT_TRUE(captions().empty()); // no question to leave
    settleFade();
    EXPECT_FLOAT_EQ(view().fadeLevel(), 1.0f);

    key(Qt::Key_Space);
    settleFade();
    key(Qt::Key_Left);
    const Point corner = view().boardOrigin();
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

    for (auto [k, modifiers] :
         {std::pair{Qt::Key_Q, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        answer({MessageBox::IdNo});
        key(k, modifiers);
        ASSERT_EQ(captions().size(), 1u);
        EXPECT_EQ(captions()[0], QStringLiteral("Quit zelvo?"));
        EXPECT_TRUE(view().levelInPlay());
    }
    answer({MessageBox::IdYes, MessageBox::IdNo});
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(view().gameInProgress());
}

TEST_F(KeysTest, EveryTooltipNamesItsKey) {
    const std::pair<int, const char*> tips[] = {
        {PuzzleView::kPauseCommand, "(P)"},   {PuzzleView::kMuteCommand, "(M)"},
        {PuzzleView::kHelpCommand, "(F1)"},   {PuzzleView::kOptionsCommand, "(O)"},
        {PuzzleView::kUndoCommand, "Ctrl+Z"}, {PuzzleView::kRedoCommand, "Ctrl+Shift+Z"},
        {PuzzleView::kLeaveCommand, "Ctrl+Q"}};
    showGame(); // the toolbar is made when the game screen first shows
    for (const auto& [id, text] : tips)
        EXPECT_TRUE(view().toolbarButton(id).widget()->toolTip().contains(QLatin1String(text)))
            << id;
}

} // namespace
