// The game in play kept on disk: after an ending the player did not choose
// the next start offers it and goes on exactly where it was; a leave the
// player chose forgets it; a record that is no game of ours is passed over.
#include "GameScreenFixture.h"

#include "app/PictureLibrary.h"
#include "dialogs/KeptGameOffer.h"
#include "play/DayPuzzle.h"
#include "play/GameCode.h"
#include "play/Records.h"
#include "session/KeptRun.h"
#include "session/RunSettings.h"
#include "session/SolveLog.h"
#include "store/KeptGameStore.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>

class KeptGameTest : public GameScreenTest {
  protected:
    KeptGameStore store() { return KeptGameStore(settingsFile_.path()); }
    std::optional<KeptGameRecord> kept() {
        view().keeper().flush();
        return store().read();
    }
    // What the disk holds once the writer is idle, without hurrying what is due later.
    std::optional<KeptGameRecord> onDisk() {
        view().keeper().waitForDisk();
        return store().read();
    }
    std::vector<SolveEntry> history() { return SolveLog(settings()).entries(); }
    // The program ends without a word and starts again on the same settings.
    void startAgain() {
        controller_.reset();
        app_.reset();
        app_ = std::make_unique<GameApp>(GameAppOptions{settingsFile_.path(), &prompter_, &sound_});
        app_->createWindow();
        app_->show();
        controller_ = std::make_unique<ScreenController>(
            [](ScreenId id, ScreenController& controller, GameApp& app) -> std::unique_ptr<Screen> {
                if (id != ScreenId::Game)
                    return nullptr;
                return std::make_unique<PuzzleView>(controller, app);
            });
        app_->addListener(controller_.get());
        controller_->onShow(5);
        settings().setAnimation(false);
    }
    bool offer(int answer) {
        this->answer({answer});
        return KeptGameOffer::ask(*controller_, *app_,
                                  [this](GameStart start) { view().startNext(std::move(start)); });
    }
    void move() {
        const CellPos from{0, 0};
        dragMove(from, otherEndOfALine(from));
        animate();
    }
    // A record of a game in play on the first level: two moves, one undone...
    KeptGameRecord playedRecord() {
        playLevels();
        prepareAndStart();
        move();
        const auto record = kept();
        EXPECT_TRUE(record);
        return record.value_or(KeptGameRecord());
    }
};

TEST_F(KeptGameTest, AnInterruptedGameComesBackExactlyWithItsHistory) {
    playLevels();
    prepareAndStart();
    move();
    const std::vector<int> afterOne = layout();
    dragMove({2, 1}, otherEndOfALine({2, 1}));
    animate();
    for (int second = 0; second < 12; ++second)
        tick(PuzzleView::kClockTimer);
    const std::vector<int> position = layout();
    const int moves = view().moveCount();
    ASSERT_EQ(moves, 2);

    const auto record = kept();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->layout, position);
    EXPECT_EQ(record->moves, 2);
    EXPECT_EQ(record->played, 12);
    EXPECT_FALSE(record->assisted);

    startAgain();
    ASSERT_TRUE(offer(MessageBox::IdYes));
    ASSERT_EQ(captions(), std::vector<QString>{"Continue game?"});
    EXPECT_EQ(prompter_.boxes[0].text, "Your last game was interrupted. Continue it?");
    ASSERT_EQ(controller_->current(), ScreenId::Game);
    EXPECT_STREQ(view().currentEntry()->name, "Easy Tri Tiles");
    prepare();
    EXPECT_EQ(layout(), position);
    EXPECT_EQ(view().moveCount(), 2);
    EXPECT_EQ(view().elapsedSeconds(), 12);
    clickBoard();
    command(PuzzleView::kUndoCommand);
    animate();
    EXPECT_EQ(layout(), afterOne);
    EXPECT_EQ(view().moveCount(), 1);
    EXPECT_TRUE(view().level()->canHint());
}

// A custom level on a picture of the player's own comes back on that picture;
// once the picture is gone it starts afresh with colours, and says why.
TEST_F(KeptGameTest, AGameOnYourOwnPictureComesBackOnItOrAfreshWhenItIsGone) {
    QStandardPaths::setTestModeEnabled(true);
    QDir(PictureLibrary::defaultFolder()).removeRecursively();
    QImage picture(PictureLibrary::kSide, PictureLibrary::kSide, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, 90));
    const std::string id = PictureLibrary().add(picture, "mine.png").toStdString();
    play(GameStart::of(LevelSpec{1, 2, kOwnPictureBackground, id}));
    prepareAndStart();
    move();
    const std::vector<int> position = layout();
    ASSERT_EQ(kept().value_or(KeptGameRecord()).pictureId, id);

    startAgain();
    ASSERT_TRUE(offer(MessageBox::IdYes));
    prepare();
    EXPECT_EQ(view().pictureId(), id);
    EXPECT_EQ(view().currentEntry()->background, kOwnPictureBackground);
    EXPECT_EQ(layout(), position);

    ASSERT_TRUE(PictureLibrary().remove(QString::fromStdString(id)));
    startAgain();
    ASSERT_TRUE(offer(MessageBox::IdYes));
    prepare();
    const std::vector<QString> shown = captions();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Picture not found"), shown.end());
    EXPECT_TRUE(view().pictureId().empty());
    EXPECT_EQ(view().currentEntry()->background, 0);
    EXPECT_EQ(view().moveCount(), 0); // afresh
    QDir(PictureLibrary::defaultFolder()).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(KeptGameTest, NoForgetsTheKeptGame) {
    playedRecord();
    startAgain();
    EXPECT_FALSE(offer(MessageBox::IdNo));
    EXPECT_EQ(captions().size(), 1u);
    EXPECT_FALSE(store().present());
    EXPECT_FALSE(offer(MessageBox::IdYes));
    EXPECT_TRUE(captions().empty());
}

// The leave button and the window's close box, with either answer to the save
// question: the game is forgotten, and a level left unsaved is noted as left.
TEST_F(KeptGameTest, ALeaveThePlayerChoseForgetsTheKeptGame) {
    for (const bool closeBox : {false, true}) {
        for (const int save : {MessageBox::IdYes, MessageBox::IdNo}) {
            SCOPED_TRACE(testing::Message() << closeBox << " " << save);
            playedRecord();
            ASSERT_TRUE(store().present());
            const size_t lines = history().size();
            answer({MessageBox::IdYes, save});
            if (closeBox)
                ASSERT_TRUE(controller_->onClose());
            else
                command(PuzzleView::kLeaveCommand);
            EXPECT_FALSE(kept());
            EXPECT_FALSE(store().present());
            const std::vector<SolveEntry> after = history();
            if (save == MessageBox::IdYes) {
                EXPECT_EQ(settings().moves(), 1);
                EXPECT_EQ(after.size(), lines); // the saved game goes on later
            } else {
                ASSERT_EQ(after.size(), lines + 1);
                EXPECT_EQ(after.back().outcome, SolveEntry::Outcome::Left);
                EXPECT_EQ(after.back().moves, 1);
            }
            if (closeBox)
                startAgain();
        }
    }
}

TEST_F(KeptGameTest, AnEndingWithoutThePlayerWritesAtOnceAndAfterwardsNothing) {
    playLevels();
    prepareAndStart();
    move();
    view().keeper().endingNow(); // no flush: the disk has it already
    const auto record = store().read();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->moves, 1);
    // What the way out does after the ending changes nothing on disk.
    answer({MessageBox::IdYes, MessageBox::IdNo});
    command(PuzzleView::kLeaveCommand);
    EXPECT_EQ(kept(), record);
}

// A record with a good check that still is no game of ours (here a solved
// board): not offered, not asked about, and the settings stay as they were.
TEST_F(KeptGameTest, ARecordThatIsNoPositionOfItsLevelIsNotOffered) {
    KeptGameRecord solved = playedRecord();
    const std::string first = solved.scramble.substr(0, solved.scramble.find(';'));
    solved.layout = Level::create(levelTable[0])->layout();
    solved.scramble = first + ";" + first; // a path that holds: only the board is wrong
    solved.history.clear();
    solved.moves = 0;
    solved.code.clear();
    ASSERT_TRUE(store().write(solved));
    startAgain();
    EXPECT_FALSE(offer(MessageBox::IdYes));
    EXPECT_TRUE(captions().empty());
    EXPECT_NE(controller_->current(), ScreenId::Game);
}

TEST_F(KeptGameTest, RestartGoesBackToTheScrambledStartWithTheClockRunning) {
    playLevels();
    prepare();
    const std::vector<int> start = layout();
    clickBoard();
    move();
    ASSERT_NE(layout(), start);
    for (int second = 0; second < 5; ++second)
        tick(PuzzleView::kClockTimer);

    answer({MessageBox::IdNo});
    controller_->onKeyDown('R', 0);
    EXPECT_EQ(captions(), std::vector<QString>{"Restart level?"});
    EXPECT_EQ(view().moveCount(), 1);

    answer({MessageBox::IdYes});
    controller_->onKeyDown('R', 0);
    EXPECT_EQ(prompter_.boxes.at(0).text, "Restart this level from its scrambled start?");
    EXPECT_EQ(layout(), start);
    EXPECT_EQ(view().moveCount(), 0);
    EXPECT_EQ(view().elapsedSeconds(), 5);
    EXPECT_TRUE(clockRunning());

    // The toolbar's button asks the same question.
    EXPECT_TRUE(view().toolbarButton(PuzzleView::kRestartCommand).isEnabled());
    answer({MessageBox::IdNo});
    command(PuzzleView::kRestartCommand);
    EXPECT_EQ(captions(), std::vector<QString>{"Restart level?"});

    // Not before the level has started, nor while paused.
    command(PuzzleView::kPauseCommand);
    answer({MessageBox::IdYes});
    controller_->onKeyDown('R', 0);
    EXPECT_TRUE(captions().empty());
    EXPECT_FALSE(view().toolbarButton(PuzzleView::kRestartCommand).isEnabled());
}

// Until the continued level is set up, an ending finds the record exactly as
// it was; afterwards it is the continued game, with the code it was played on.
TEST_F(KeptGameTest, AContinuedGameIsKeptAsItWasThroughItsFadeIn) {
    const KeptGameRecord played = playedRecord();
    const std::string code = view().gameCodeText();
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(played.code, code);

    startAgain();
    ASSERT_TRUE(offer(MessageBox::IdYes));
    ASSERT_TRUE(view().isBusy()); // fading in
    EXPECT_EQ(kept(), played);
    view().keeper().endingNow();
    EXPECT_EQ(store().read(), played);

    startAgain();
    ASSERT_TRUE(offer(MessageBox::IdYes));
    prepare();
    EXPECT_EQ(kept(), played);
    EXPECT_EQ(view().gameCodeText(), code);
    QGuiApplication::clipboard()->clear();
    controller_->onKeyDown('C', MouseKeys::Control);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code);
}

// The solve counts the moment the rules say so, with the move still in flight.
TEST_F(KeptGameTest, ASolveIsNotedAndKeptBeforeItsMoveLands) {
    loadOneMoveFromHome(1, {2, 0}, Directions::Up);
    prepareAndStart();
    dragMove({2, 0}, {2, 5});
    ASSERT_TRUE(view().isMoveAnimating());
    view().keeper().endingNow();
    const std::vector<SolveEntry> lines = history();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].outcome, SolveEntry::Outcome::Solved);
    EXPECT_EQ(lines[0].moves, 1);
    EXPECT_TRUE(Records(settings().records()).fewestMoves(Records::levelKey(1)));
    const auto record = store().read();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level, 2);
    EXPECT_TRUE(record->layout.empty());

    animate();
    EXPECT_TRUE(view().isSolved());
    EXPECT_EQ(history().size(), 1u);
    EXPECT_FALSE(view().completionNotes().empty());
}

// A move, an undo, a restart and help are on the disk once the writer has
// written, with no wait for anything to come due.
TEST_F(KeptGameTest, MovesAndHelpAreKeptAtOnce) {
    playLevels();
    prepareAndStart();
    view().keeper().flush();
    struct Step {
        const char* what;
        std::function<void()> act;
        int moves;
        bool assisted;
    };
    const std::vector<Step> steps = {
        {"a move",
         [&] {
             dragMove({0, 0}, otherEndOfALine({0, 0}));
         },
         1, false},
        {"a second move",
         [&] {
             dragMove({2, 1}, otherEndOfALine({2, 1}));
         },
         2, false},
        {"an undo", [&] { command(PuzzleView::kUndoCommand); }, 1, false},
        {"a restart",
         [&] {
             answer({MessageBox::IdYes});
             command(PuzzleView::kRestartCommand);
         },
         0, false},
        {"a hint",
         [&] {
             answer({MessageBox::IdYes});
             command(PuzzleView::kHintCommand);
         },
         0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const auto record = onDisk();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->moves, step.moves);
        EXPECT_EQ(record->assisted, step.assisted);
        animate();
    }
}

// Every ten seconds of clock, once the write's short delay has passed.
TEST_F(KeptGameTest, TheClockIsKeptEveryTenSeconds) {
    playLevels();
    prepareAndStart();
    view().keeper().flush();
    for (const int seconds : {10, 20, 30}) {
        SCOPED_TRACE(seconds);
        while (view().elapsedSeconds() < seconds)
            tick(PuzzleView::kClockTimer);
        std::optional<KeptGameRecord> record;
        // Events run until the delayed write is on the disk, within a generous bound.
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(10)) {
            QCoreApplication::processEvents();
            record = onDisk();
            if (record && record->played == seconds)
                break;
        }
        ASSERT_TRUE(record);
        EXPECT_EQ(record->played, seconds);
    }
}
