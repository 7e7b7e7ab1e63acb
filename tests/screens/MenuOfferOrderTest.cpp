// What the command line or a drop asks for waits for the question about an
// interrupted game: Yes goes on with that game and nothing else opens; No
// forgets it, then the asked-for picture or game opens.
#include "ScreensFixture.h"

#include "platform/Prompter.h"
#include "play/GameCode.h"
#include "store/KeptGameStore.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The first two kinds that reachMenu treats alike, Picture and Game, are handed to the menu before
// the intro is left; DroppedPicture can only arrive once the menu is up.
enum class Asked { Picture, DroppedPicture, Game };

class MenuOfferOrder : public ScreensTest {
  protected:
    MenuOfferOrder() {
        QStandardPaths::setTestModeEnabled(true); // the picture library is the test's
        picture_ = pictures_.filePath("square.png");
        // Equal sides matter: a picture that is not square would open the framing dialog as well,
        // and the count of one dialog per refused picture case would no longer hold.
        QImage square(64, 64, QImage::Format_RGB32);
        square.fill(Qt::darkCyan);
        square.save(picture_);
        // Notes how many questions had been asked by the time a dialog opened, which is how the
        // test proves the order and not just that both appeared.
        prompter_.onDialog = [this](QDialog&) { boxesBeforeDialog_ = prompter_.boxes.size(); };
    }
    // The folder is removed while test mode is still on; the other way round, the path would be
    // that of the user's real application data.
    ~MenuOfferOrder() override {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    }
    // Opened afresh on the app's own settings file at each call, so it reports what is held there
    // at that moment.
    KeptGameStore store() const { return KeptGameStore(settingsFile_.path()); }
    static KeptGameRecord interrupted() {
        KeptGameRecord record;
        record.table = false;
        record.shape = 1;
        return record; // a custom square level, afresh
    }
    // Past the intro onto the menu, with the asking done as the program does it.
    void reachMenu(Asked asked) {
        if (asked == Asked::Picture)
            menu().openPictureOnShow(picture_);
        if (asked == Asked::Game)
            menu().startGameAfterOffer(GameStart::of(GameCode{1, 2, 0, 10, 77}.plan()));
        skipIntro();
        // The drop has to follow skipIntro, because the intro takes no drops and the dispatch
        // would return false.
        if (asked == Asked::DroppedPicture) {
            ASSERT_TRUE(app_->dispatchFileDrop(picture_, false));
        }
        // Both the question and the dialog come from queued events.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir pictures_;
    QString picture_;
    // Starts at a count the test never expects, so a dialog that failed to run cannot pass for one
    // that came after a single question.
    size_t boxesBeforeDialog_ = 99;
};

TEST_F(MenuOfferOrder, TheInterruptedGameIsAskedAboutFirst) {
    struct Case {
        Asked asked;
        int answer;
        ScreenId screen;
        int dialogs; // PLAY LEVEL with the picture
        bool keptGameGoesOn;
    };
    const Case cases[] = {
        {Asked::Picture, MessageBox::IdYes, ScreenId::Game, 0, true},
        {Asked::Picture, MessageBox::IdNo, ScreenId::Menu, 1, false},
        {Asked::DroppedPicture, MessageBox::IdYes, ScreenId::Game, 0, true},
        {Asked::DroppedPicture, MessageBox::IdNo, ScreenId::Menu, 1, false},
        {Asked::Game, MessageBox::IdYes, ScreenId::Game, 0, true},
        {Asked::Game, MessageBox::IdNo, ScreenId::Game, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.asked) << " answered " << c.answer);
        // Written again for each case, since answering No removes it, and before the new app and
        // menu exist, so that they find it from the start.
        ASSERT_TRUE(store().write(interrupted()));
        starts_.clear();
        prompter_.boxes.clear();
        prompter_.dialogsRun = 0;
        prompter_.answers = {c.answer};
        // Each case is a fresh start of the program.
        controller_.reset();
        // The app goes after the controller, whose screens were built on a reference to it.
        app_.reset();
        app_ = std::make_unique<GameApp>(GameAppOptions{settingsFile_.path(), &prompter_, &sound_,
                                                        [this] { return screenArea_; }});
        app_->createWindow();
        app_->show();
        // With help off a started game goes straight to the game screen. The factory below makes
        // no help screen and would return null for it.
        settings().setAlwaysShowHelp(false);
        controller_ = std::make_unique<ScreenController>(
            [this](ScreenId id, ScreenController& sc, GameApp& a) -> std::unique_ptr<Screen> {
                switch (id) {
                case ScreenId::Intro:
                    return std::make_unique<IntroScreen>(sc, a);
                case ScreenId::Menu:
                    return std::make_unique<MenuScreen>(sc, a, starter());
                case ScreenId::Game:
                    return std::make_unique<StandInGameScreen>(sc, a);
                default:
                    return nullptr;
                }
            });
        app_->addListener(controller_.get());
        controller_->onShow(5);
        reachMenu(c.asked);

        // An assertion that stops the test, as the next line reads the first box.
        ASSERT_EQ(prompter_.boxes.size(), 1u);
        EXPECT_EQ(prompter_.boxes[0].text, "Your last game was interrupted. Continue it?");
        EXPECT_EQ(prompter_.dialogsRun, c.dialogs);
        if (c.dialogs > 0) {
            EXPECT_EQ(boxesBeforeDialog_, 1u) << "the question comes before the picture";
        }
        EXPECT_EQ(current(), c.screen);
        // For a picture answered No this gives Table, but that value is never compared: the case
        // stays on the menu with no start recorded. Asked for a game, No gives Level and Yes gives
        // KeptGame.
        const GameStart::Kind startedKind = c.keptGameGoesOn         ? GameStart::Kind::KeptGame
                                            : c.asked == Asked::Game ? GameStart::Kind::Level
                                                                     : GameStart::Kind::Table;
        EXPECT_EQ(starts_.size(), c.screen == ScreenId::Game ? 1u : 0u);
        if (started()) {
            EXPECT_EQ(started()->kind, startedKind);
        }
        // Going on with the game leaves its record in the store; only No clears it.
        EXPECT_EQ(store().present(), c.keptGameGoesOn);
    }
}

} // namespace
