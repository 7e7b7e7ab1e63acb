// The game screen as a screen reader finds it (status texts, notices, the
// cursor's cell), colour marks that change as soon as the options close, and
// a finger's drag playing a move.
#include "GameScreenFixture.h"
#include "dialogs/OptionsDialog.h"
#include "game/GameReadouts.h"
#include "play/GameCode.h"
#include "session/RunSettings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

namespace {
constexpr const char* kColours[] = {"red", "green", "magenta", "blue", "yellow"};
constexpr const char* kSymbols[] = {"disc", "plus", "cross", "frame", "triangle"};
} // namespace

class ReadersTest : public GameScreenTest {
  protected:
    QString readout(int id) { return app_->readout(id); }
    void key(Qt::Key k) { QTest::keyClick(app_->window(), k); }
    // With the keys alone: take the cursor's tile, light a line, make the move.
    void keyboardMove() {
        key(Qt::Key_Space);
        settleFade();
        key(Qt::Key_Right);
        settleFade();
        if (!view().isMovePrepared())
            key(Qt::Key_Left);
        settleFade();
        ASSERT_TRUE(view().isMovePrepared());
        key(Qt::Key_Return);
        animate();
    }
    QAccessibleInterface* frameInterface() {
        return QAccessible::queryAccessibleInterface(app_->window());
    }
};

TEST_F(ReadersTest, StatusTextsFollowAKeyboardMove) {
    playLevels();
    prepare();
    EXPECT_EQ(readout(GameReadouts::kNotice),
              "Click the board or press Return to start the level.");
    clickBoard();
    EXPECT_EQ(readout(GameReadouts::kName), "Level name: Easy Tri Tiles");
    EXPECT_EQ(readout(GameReadouts::kLabel), "Level: 1");
    EXPECT_EQ(readout(GameReadouts::kMoves), "Moves: 0");
    EXPECT_EQ(readout(GameReadouts::kTime), "Time: 00:00:00");
    EXPECT_EQ(readout(GameReadouts::kNotice), "");
    EXPECT_EQ(readout(GameReadouts::kBoard), "Board");

    key(Qt::Key_Down); // the cursor shows, and the screen reader's focus is on it
    EXPECT_TRUE(readout(GameReadouts::kBoard).startsWith("Board: Row "));
    QAccessibleInterface* focus = frameInterface()->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->role(), QAccessible::Graphic);
    EXPECT_TRUE(focus->state().focused);
    EXPECT_EQ(focus->text(QAccessible::Name), readout(GameReadouts::kBoard));

    keyboardMove();
    EXPECT_EQ(readout(GameReadouts::kMoves), "Moves: 1");
    EXPECT_EQ(readout(GameReadouts::kPercent),
              QStringLiteral("Correct: %1%").arg(view().percentCorrect()));
    tick(PuzzleView::kClockTimer);
    EXPECT_EQ(readout(GameReadouts::kTime), "Time: 00:00:01");
}

// Each readout is a child of the window with its role; the toolbar's buttons
// are push buttons named by their tooltips, and those of the menu are not there.
TEST_F(ReadersTest, TheWindowListsButtonsAndReadouts) {
    playLevels();
    prepareAndStart();
    QAccessibleInterface* window = frameInterface();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "zelvo v1.0");
    int buttons = 0;
    int texts = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(window->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), window);
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty());
        if (child->role() == QAccessible::Button) {
            ++buttons;
            EXPECT_EQ(child->text(QAccessible::Name),
                      child->object() ? static_cast<QWidget*>(child->object())->toolTip()
                                      : QString());
        }
        texts += child->role() == QAccessible::StaticText;
    }
    EXPECT_EQ(buttons, 10);
    EXPECT_EQ(texts, 5);
}

TEST_F(ReadersTest, PauseAndHintAreTold) {
    loadSaved("-1", 1, 0, 0); // afresh: hints are known
    prepareAndStart();
    command(PuzzleView::kPauseCommand);
    EXPECT_EQ(readout(GameReadouts::kNotice), "Paused. Press P or click the board to go on.");
    clickBoard();
    EXPECT_EQ(readout(GameReadouts::kNotice), "");
    answer({MessageBox::IdYes});
    command(PuzzleView::kHintCommand);
    ASSERT_TRUE(view().isHintLit());
    EXPECT_TRUE(readout(GameReadouts::kNotice).startsWith("Hint: reverse the line from row "))
        << readout(GameReadouts::kNotice).toStdString();
    tick(PuzzleView::kHintTimer);
    EXPECT_EQ(readout(GameReadouts::kNotice), "");
}

// A board scrambled by one move has one hint, the line that undoes it: the
// reader hears both of its ends, rows from the top and columns from the left.
TEST_F(ReadersTest, TheHintNamesBothEndsOfItsLine) {
    for (const GameCode& code : {GameCode{1, 2, 0, 1, 4242}, GameCode{2, 3, 0, 1, 777}}) {
        SCOPED_TRACE(code.text());
        play(GameStart::of(code.plan()));
        prepareAndStart();
        ASSERT_EQ(view().level()->scramble().size(), 1u);
        std::array<CellPos, Level::kLineCapacity> line{};
        const int count = view().level()->lineOf(view().level()->scramble()[0], line);
        ASSERT_GT(count, 1);
        const auto named = [this](CellPos cell) {
            return QStringLiteral("row %1, column %2")
                .arg(puzzle().rows() - cell.row)
                .arg(cell.column + 1);
        };
        const QString start = named(line[0]);
        const QString end = named(line[size_t(count - 1)]);
        answer({MessageBox::IdYes});
        command(PuzzleView::kHintCommand);
        ASSERT_TRUE(view().isHintLit());
        const QString told = readout(GameReadouts::kNotice);
        const QString told1 = QStringLiteral("Hint: reverse the line from %1 to %2.");
        EXPECT_TRUE(told == told1.arg(start, end) || told == told1.arg(end, start))
            << told.toStdString() << " (the ends: " << start.toStdString() << "; "
            << end.toStdString() << ")";
    }
}

TEST_F(ReadersTest, CompletionIsToldAndTheMenuHasNoneOfIt) {
    loadOneMoveFromHome(1, {2, 0}, Directions::Up);
    prepareAndStart();
    dragMove({2, 0}, {2, 5});
    animate();
    ASSERT_TRUE(view().isSolved());
    EXPECT_TRUE(readout(GameReadouts::kNotice).startsWith("Level solved in 1 move,"))
        << readout(GameReadouts::kNotice).toStdString();
    view().returnToMenu();
    EXPECT_EQ(readout(GameReadouts::kMoves), "");
    EXPECT_EQ(readout(GameReadouts::kNotice), "");
    EXPECT_EQ(frameInterface()->focusChild(), nullptr);
}

// Rows count from the top, columns from the left; a pattern tile says its
// colour and the symbol of its mark, a picture tile whether it is home.
TEST_F(ReadersTest, TheCursorsCellIsNamed) {
    playCustom(1, 0, 0); // small squares, coloured pattern
    prepareAndStart();
    const Puzzle& board = puzzle();
    const CellPos topLeft{0, board.rows() - 1};
    const int colour = board.tileAt(topLeft)->id();
    ASSERT_GE(colour, 0);
    ASSERT_LT(colour, 5);
    EXPECT_EQ(GameReadouts::cellText(board, topLeft, true),
              QStringLiteral("Row 1, column 1: %1, %2")
                  .arg(QLatin1String(kColours[colour]), QLatin1String(kSymbols[colour])));
    // On a picture level: whether the tile there is home.
    int home = 0;
    int away = 0;
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            const CellPos cell{column, row};
            const Tile* tile = board.tileAt(cell);
            if (!tile)
                continue;
            const QString expected =
                QStringLiteral("Row %1, column %2").arg(board.rows() - row).arg(column + 1);
            const bool inPlace = tile->homeCell() == cell;
            (inPlace ? home : away) += 1;
            EXPECT_EQ(GameReadouts::cellText(board, cell, false),
                      inPlace ? expected + ": in place" : expected);
        }
    }
    EXPECT_GT(home + away, 0);
}

class MarksTest : public GameScreenTest {
  protected:
    // The options dialog, its marks box set and OK clicked.
    void chooseMarks(bool marked) {
        prompter_.onDialog = [marked](QDialog& dialog) {
            auto& options = static_cast<OptionsDialog&>(dialog);
            options.checkBox(OptionsDialog::kMarkColours)->setChecked(marked);
            for (QPushButton* button : options.findChildren<QPushButton*>())
                if (button->text() == "OK")
                    button->click();
        };
        prompter_.dialogAnswers = {QDialog::Accepted};
        command(PuzzleView::kOptionsCommand);
        ASSERT_EQ(settings().markColours(), marked);
    }
    QImage boardArt() { return view().painter().background().dc().image(); }
    QImage preview() { return view().previewSurface().dc().image(); }
    // The strip under the board where the legend stands.
    QImage legend() {
        paint();
        return app_->backBuffer().image().copy(229, 428, 136, 34);
    }
};

TEST_F(MarksTest, MarksComeAndGoWhenTheOptionsClose) {
    settings().setMarkColours(false);
    playCustom(0, 1, 0);
    prepareAndStart();
    const std::vector<int> position = layout();
    const QImage plainArt = boardArt();
    const QImage plainPreview = preview();
    const QImage noLegend = legend();

    chooseMarks(true);
    EXPECT_NE(boardArt(), plainArt);
    EXPECT_NE(preview(), plainPreview);
    EXPECT_NE(legend(), noLegend);
    EXPECT_EQ(layout(), position); // the same board, only drawn with marks
    EXPECT_TRUE(view().levelInPlay());
    EXPECT_FLOAT_EQ(view().painter().opacity({0, 0}), 1.0f);

    chooseMarks(false);
    EXPECT_EQ(boardArt(), plainArt);
    EXPECT_EQ(preview(), plainPreview);
    EXPECT_EQ(legend(), noLegend);
}

// Picture levels carry no marks: the board stays as it was cut.
TEST_F(MarksTest, PictureLevelsStayAsTheyAre) {
    settings().setMarkColours(false);
    playCustom(1, 1, 3);
    prepareAndStart();
    const QImage art = boardArt();
    chooseMarks(true);
    EXPECT_EQ(boardArt(), art);
}

class TouchTest : public GameScreenTest {
  protected:
    TouchTest()
        : screen_(QTest::createTouchDevice()),
          // As the X11 and Wayland platforms make them: the pointer follows on its own.
          touchpad_(QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad,
                                             QInputDevice::Capability::Position |
                                                 QInputDevice::Capability::MouseEmulation)) {}
    QPoint onScreen(CellPos cell) {
        const Point p = view().cellCentre(cell);
        return QPoint(p.x, p.y) * app_->zoom();
    }
    // A finger down on one cell, along to another, and up.
    void fingerDrag(CellPos from, CellPos to, QPointingDevice* device) {
        QWidget* window = app_->window();
        QTest::touchEvent(window, device).press(0, onScreen(from), window);
        const QPoint a = onScreen(from);
        const QPoint b = onScreen(to);
        for (int step = 1; step <= 4; ++step)
            QTest::touchEvent(window, device).move(0, a + (b - a) * step / 4, window);
        settleFade();
        QTest::touchEvent(window, device).release(0, b, window);
    }
    std::unique_ptr<QPointingDevice> screen_; // the test's own
    std::unique_ptr<QPointingDevice> touchpad_;
};

TEST_F(TouchTest, AFingersDragPlaysAMoveAtEveryZoom) {
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(app_->setZoom(zoom));
        playLevels();
        prepareAndStart();
        const CellPos from = view().cursorCell().row >= 0 ? view().cursorCell() : CellPos{2, 2};
        const CellPos to = otherEndOfALine(from);
        const std::vector<int> before = layout();
        fingerDrag(from, to, screen_.get());
        animate();
        EXPECT_EQ(view().moveCount(), 1);
        EXPECT_NE(layout(), before);
    }
}

// Fingers on a touchpad only move the pointer: the same drag there plays nothing.
TEST_F(TouchTest, ATouchpadIsNoTouchScreen) {
    playLevels();
    prepareAndStart();
    const CellPos from{2, 2};
    const std::vector<int> before = layout();
    fingerDrag(from, otherEndOfALine(from), touchpad_.get());
    animate();
    EXPECT_EQ(view().moveCount(), 0);
    EXPECT_EQ(layout(), before);
}

// A tap on a toolbar button presses it as a click does.
TEST_F(TouchTest, ATapPressesAButton) {
    playLevels();
    prepareAndStart();
    QWidget* pause = view().toolbarButton(PuzzleView::kPauseCommand).widget();
    ASSERT_NE(pause, nullptr);
    const QPoint centre = pause->rect().center();
    QTest::touchEvent(pause, screen_.get()).press(0, centre, pause);
    QTest::touchEvent(pause, screen_.get()).release(0, centre, pause);
    QCoreApplication::processEvents(); // the command is posted
    EXPECT_TRUE(view().isPaused());
}
