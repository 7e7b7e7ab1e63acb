#pragma once
// The real game window (offscreen) with the intro, menu and help screens and a
// stand-in game screen; answered boxes and dialogs, recorded sounds, a clock
// moved by hand.
#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreen.h"
#include "screens/MenuScreen.h"
#include "store/Settings.h"
#include "support/TestDoubles.h"

#include <gtest/gtest.h>
#include <memory>

// The game screen is another part's work; here it only has to be reachable.
// The menus' starts are kept in the order they came.
class StandInGameScreen : public Screen {
  public:
    StandInGameScreen(ScreenController& controller, GameApp& app)
        : Screen(ScreenId::Game, controller, app) {}
    bool activate() override {
        setActive(true);
        return true;
    }
    bool deactivate() override {
        setActive(false);
        return true;
    }
};

class ScreensTest : public ::testing::Test {
  protected:
    ScreensTest() {
        IntroScreen::restartFade();
        app_ = std::make_unique<GameApp>(GameAppOptions{settingsFile_.path(), &prompter_, &sound_,
                                                        [this] { return screenArea_; }});
        app_->createWindow();
        app_->show();
        controller_ = std::make_unique<ScreenController>(
            [this](ScreenId id, ScreenController& c, GameApp& a) -> std::unique_ptr<Screen> {
                switch (id) {
                case ScreenId::Intro:
                    return std::make_unique<IntroScreen>(c, a, &clock_);
                case ScreenId::Menu:
                    return std::make_unique<MenuScreen>(c, a, starter());
                case ScreenId::Help:
                    return std::make_unique<HelpScreen>(c, a);
                case ScreenId::Game:
                    return std::make_unique<StandInGameScreen>(c, a);
                default:
                    return nullptr;
                }
            });
        app_->addListener(controller_.get());
        controller_->onShow(5);
    }
    ~ScreensTest() override {
        controller_.reset();
        app_.reset();
        IntroScreen::restartFade();
    }

    Settings& settings() { return app_->settings(); }
    GameStarter starter() {
        return [this](GameStart start) { starts_.push_back(std::move(start)); };
    }
    // The game the menus started last; null before any.
    const GameStart* started() const { return starts_.empty() ? nullptr : &starts_.back(); }
    // The custom level the menus started last.
    LevelSpec startedLevel() const {
        EXPECT_TRUE(started() && started()->kind == GameStart::Kind::Level);
        return started() ? started()->level : LevelSpec{};
    }
    ScreenId current() const { return controller_->current(); }
    IntroScreen& intro() {
        return *static_cast<IntroScreen*>(controller_->screen(ScreenId::Intro));
    }
    MenuScreen& menu() { return *static_cast<MenuScreen*>(controller_->screen(ScreenId::Menu)); }
    void skipIntro() {
        app_->dispatchMouseDown(MouseKeys::LeftButton, 10, 10);
        app_->dispatchMouseUp(0, 10, 10);
        ASSERT_EQ(current(), ScreenId::Menu);
    }

    TempSettingsFile settingsFile_;
    ScriptedPrompter prompter_;
    RecordingSoundPlayer sound_;
    ManualClock clock_;
    QSize screenArea_{800, 600}; // the free area of the window's screen, asked each time
    std::unique_ptr<GameApp> app_;
    std::unique_ptr<ScreenController> controller_;
    std::vector<GameStart> starts_;
};
