#include "app/ScreenController.h"

#include "app/GameApp.h"
#include "store/Settings.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The names are indexed by the enumerator's value, so their order must follow ScreenId. Values
// outside 0 to 3 are caught before the lookup, which lets tests pass invalid ids.
const char* nameOf(ScreenId id) {
    static const char* const names[] = {"Intro", "Menu", "Help", "Game"};
    const int i = static_cast<int>(id);
    return i >= 0 && i < 4 ? names[i] : "None";
}

// Records every call with its arguments and answers with `answer`; refuses
// onClose when told to, and knows only the timer id it is given.
class RecordingScreen : public Screen {
  public:
    RecordingScreen(ScreenId id, ScreenController& controller, GameApp& app, Log& log)
        : Screen(id, controller, app), log_(log) {}

    bool onCommand(int id, int code, std::intptr_t control) override {
        return record("onCommand " + args(id, code, int(control)));
    }
    // The general answer is ignored here; only refuseClose decides, so a screen that answers false
    // to everything else still lets the window close.
    bool onClose() override {
        record("onClose");
        return !refuseClose;
    }
    // Reads the rectangle without a null check, so callers must pass one. The bottom edge is
    // appended separately because args takes exactly three values.
    bool onPaint(Canvas&, const Rect* r) override {
        return record("onPaint " + args(r->left, r->top, r->right) + "," +
                      std::to_string(r->bottom));
    }
    bool onMouseDown(unsigned k, unsigned x, unsigned y) override {
        return record("onMouseDown " + args(k, x, y));
    }
    bool onMouseDrag(unsigned k, unsigned x, unsigned y) override {
        return record("onMouseDrag " + args(k, x, y));
    }
    bool onMouseMove(unsigned k, unsigned x, unsigned y) override {
        return record("onMouseMove " + args(k, x, y));
    }
    bool onMouseUp(unsigned k, unsigned x, unsigned y) override {
        return record("onMouseUp " + args(k, x, y));
    }
    // The result depends on the timer id, not on the general answer. The trailing 0 only fills the
    // third place, which is why timer entries read like "5003,0,0".
    bool onTimer(int timerId, std::intptr_t param) override {
        record("onTimer " + args(timerId, int(param), 0));
        return timerId == ownTimer;
    }
    bool activate() override { return record("activate"); }
    bool deactivate() override { return record("deactivate"); }
    bool draw(Canvas&) override { return record("draw"); }

    bool answer = true;
    bool refuseClose = false;
    // No test sends timer -1, so a screen owns no timer until a test assigns one.
    int ownTimer = -1;

  private:
    template <typename A, typename B, typename C> static std::string args(A a, B b, C c) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
    }
    bool record(const std::string& call) {
        log_.push_back(std::string(nameOf(id())) + ":" + call);
        return answer;
    }
    // Refers to the test's log rather than a copy, so the log must outlive every screen writing to
    // it.
    Log& log_;
};

class Controller : public testing::Test {
  protected:
    // The controller is built with the fixture, while app is still null, so its owner can only be
    // set here, before any test shows it.
    void SetUp() override {
        app = std::make_unique<GameApp>(GameAppOptions{file.path(), &prompter, &sound});
        controller.owner = app.get();
    }
    // Shows the controller and forgets what showing it logged.
    void show() {
        controller.onShow(1);
        log.clear();
    }
    // The cast is valid because the fixture's factory makes no other kind of screen. For a screen
    // the factory failed to make the result is null and must not be dereferenced.
    RecordingScreen* recording(ScreenId id) {
        return static_cast<RecordingScreen*>(controller.screen(id));
    }

    TempSettingsFile file;
    ScriptedPrompter prompter;
    RecordingSoundPlayer sound;
    std::unique_ptr<GameApp> app;
    Log log;
    std::vector<ScreenId> made;
    std::set<ScreenId> missing; // ids the factory fails to make
    // Declared last so that it is destroyed first, while the log and the app its screens refer to
    // still exist. The factory notes the id before looking in missing, so failed attempts are
    // counted too. Its return type is spelled out because the lambda returns both nullptr and a
    // RecordingScreen pointer.
    ScreenController controller{
        [this](ScreenId id, ScreenController& c, GameApp& a) -> std::unique_ptr<Screen> {
            made.push_back(id);
            EXPECT_EQ(&c, &controller);
            EXPECT_EQ(&a, app.get());
            if (missing.count(id))
                return nullptr;
            return std::make_unique<RecordingScreen>(id, c, a, log);
        }};
};

// Calls every forwarding operation once with distinct arguments and returns
// the answers in the order the calls were made.
std::vector<bool> forwardAll(ScreenController& c) {
    Canvas canvas;
    const Rect rect{1, 2, 3, 4};
    // A braced list is evaluated from left to right, so the calls happen in the written order and
    // the log can be compared entry by entry. The 65535 coordinates check that large unsigned
    // values arrive unchanged.
    return {c.onClose(),
            c.onCommand(7, 0, 99),
            c.onPaint(canvas, &rect),
            c.onMouseDown(MouseKeys::LeftButton, 10, 65535),
            c.onMouseDrag(MouseKeys::RightButton | MouseKeys::Shift, 65535, 11),
            c.onMouseMove(0, 12, 13),
            c.onMouseUp(MouseKeys::Control, 14, 15),
            c.onTimer(5003, 0),
            c.onDraw(canvas)};
}

// With no screen to ask, closing is allowed and every other event counts as not handled.
const std::vector<bool> kDefaults = {true, false, false, false, false, false, false, false, false};

TEST_F(Controller, BeforeShowEveryEventGetsTheDefault) {
    EXPECT_EQ(controller.current(), ScreenId::None);
    EXPECT_EQ(forwardAll(controller), kDefaults);
    EXPECT_TRUE(made.empty());
}

TEST_F(Controller, ShowMakesTheFourScreensInOrderAndStartsAtIntro) {
    for (int showCommand : {0, 1, 3, -5}) {
        // Needs a factory of its own, because the fixture's expects to be called by the fixture's
        // controller. A new controller for each value shows that the show command changes neither
        // the screens made nor the start.
        ScreenController fresh(
            [this](ScreenId id, ScreenController& c, GameApp& a) -> std::unique_ptr<Screen> {
                made.push_back(id);
                return std::make_unique<RecordingScreen>(id, c, a, log);
            });
        fresh.owner = app.get();
        made.clear();
        log.clear();
        EXPECT_TRUE(fresh.onShow(showCommand));
        EXPECT_EQ(made, (std::vector<ScreenId>{ScreenId::Intro, ScreenId::Menu, ScreenId::Help,
                                               ScreenId::Game}));
        EXPECT_EQ(fresh.current(), ScreenId::Intro);
        EXPECT_EQ(log, Log{"Intro:activate"});
        for (ScreenId id : made)
            EXPECT_EQ(fresh.screen(id)->id(), id);
    }
}

TEST_F(Controller, ForwardsEveryEventToTheCurrentScreenOnly) {
    show();
    controller.switchTo(ScreenId::Game);
    log.clear();
    // The timer answers false although the screen answers true, as it owns no timer yet.
    EXPECT_EQ(forwardAll(controller),
              (std::vector<bool>{true, true, true, true, true, true, true, false, true}));
    EXPECT_EQ(log, (Log{"Game:onClose", "Game:onCommand 7,0,99", "Game:onPaint 1,2,3,4",
                        "Game:onMouseDown 1,10,65535", "Game:onMouseDrag 6,65535,11",
                        "Game:onMouseMove 0,12,13", "Game:onMouseUp 8,14,15",
                        "Game:onTimer 5003,0,0", "Game:draw"}));

    // Now the answers are reversed: the general ones turn false, the timer is recognised, and
    // closing stays true because it follows neither setting.
    recording(ScreenId::Game)->answer = false;
    recording(ScreenId::Game)->ownTimer = 5003;
    log.clear();
    EXPECT_EQ(forwardAll(controller),
              (std::vector<bool>{true, false, false, false, false, false, false, true, false}));
}

TEST_F(Controller, CloseRefusalOfTheGameScreenReachesTheWindow) {
    show();
    for (ScreenId id : {ScreenId::Intro, ScreenId::Menu, ScreenId::Help, ScreenId::Game})
        recording(id)->refuseClose = id == ScreenId::Game;
    for (ScreenId id : {ScreenId::Intro, ScreenId::Menu, ScreenId::Help, ScreenId::Game}) {
        controller.switchTo(id);
        EXPECT_EQ(controller.onClose(), id != ScreenId::Game) << nameOf(id);
    }
}

TEST_F(Controller, UnknownTimerIsIgnoredAndChangesNothing) {
    show();
    recording(ScreenId::Intro)->ownTimer = 6000;
    EXPECT_FALSE(controller.onTimer(5000, 0));
    EXPECT_TRUE(controller.onTimer(6000, 0));
    EXPECT_EQ(controller.current(), ScreenId::Intro);
    EXPECT_EQ(log, (Log{"Intro:onTimer 5000,0,0", "Intro:onTimer 6000,0,0"}));
}

TEST_F(Controller, SwitchingToTheCurrentScreenDeactivatesThenActivatesIt) {
    show();
    controller.switchTo(ScreenId::Intro);
    EXPECT_EQ(log, (Log{"Intro:deactivate", "Intro:activate"}));
}

// The screen being shown and the id reported as finished are separate, so a row can report an id
// that is no screen while a real one is showing.
struct FlowCase {
    ScreenId from;
    ScreenId finished;
    bool showHelp;
    ScreenId to; // None: nothing happens
};

TEST_F(Controller, NextFollowsTheFlowTable) {
    const FlowCase cases[] = {
        {ScreenId::Intro, ScreenId::Intro, true, ScreenId::Menu},
        {ScreenId::Menu, ScreenId::Menu, true, ScreenId::Help},
        {ScreenId::Menu, ScreenId::Menu, false, ScreenId::Game},
        {ScreenId::Help, ScreenId::Help, true, ScreenId::Game},
        {ScreenId::Game, ScreenId::Game, true, ScreenId::None},
        {ScreenId::Menu, ScreenId::None, true, ScreenId::None},
        {ScreenId::Menu, static_cast<ScreenId>(4), true, ScreenId::None},
        {ScreenId::Help, static_cast<ScreenId>(-7), false, ScreenId::None},
    };
    show();
    for (const FlowCase& c : cases) {
        controller.switchTo(c.from);
        // Set before each call to next, since the row's outcome after Menu depends on it. The log
        // is cleared afterwards to drop the entries made by switchTo.
        app->settings().setAlwaysShowHelp(c.showHelp);
        log.clear();
        controller.next(c.finished);
        const std::string from = nameOf(c.from);
        if (c.to == ScreenId::None) {
            EXPECT_EQ(controller.current(), c.from) << from;
            EXPECT_TRUE(log.empty()) << from;
        } else {
            EXPECT_EQ(controller.current(), c.to) << from;
            EXPECT_EQ(log, (Log{from + ":deactivate", std::string(nameOf(c.to)) + ":activate"}));
        }
    }
}

TEST_F(Controller, HelpSettingStoredAsTwoCountsAsOff) {
    for (const char* stored : {"1", "0", "2"}) {
        TempSettingsFile own;
        // Opening a file for writing does not create its directory, so that is made first. The
        // file is complete before the app that uses its path is constructed.
        QDir().mkpath(QFileInfo(own.path()).absolutePath());
        QFile out(own.path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray("[General]\nAlwaysShowHelp=") + stored + "\n");
        out.close();
        GameApp ownApp(GameAppOptions{own.path(), &prompter, &sound});
        ScreenController flow([this](ScreenId id, ScreenController& c, GameApp& a) {
            return std::make_unique<RecordingScreen>(id, c, a, log);
        });
        flow.owner = &ownApp;
        flow.onShow(0);
        flow.next(ScreenId::Intro);
        flow.next(ScreenId::Menu);
        const ScreenId expected = std::string(stored) == "1" ? ScreenId::Help : ScreenId::Game;
        EXPECT_EQ(flow.current(), expected) << stored;
        // From Help this moves on to Game; from Game it does nothing, so all three stored values
        // end at the same screen.
        flow.next(flow.current());
        EXPECT_EQ(flow.current(), ScreenId::Game) << stored;
    }
}

TEST_F(Controller, MissingScreenLeavesItsSlotEmptyAndGetsDefaults) {
    // Must come before show, because that is when the factory is asked for the screens.
    missing = {ScreenId::Help};
    show();
    EXPECT_EQ(made.size(), 4u);
    EXPECT_EQ(controller.screen(ScreenId::Help), nullptr);
    controller.next(ScreenId::Intro);
    log.clear();
    controller.next(ScreenId::Menu); // help is on by default
    EXPECT_EQ(controller.current(), ScreenId::Help);
    // The empty slot still becomes current, but there is nothing to activate, so only the screen
    // being left appears in the log.
    EXPECT_EQ(log, Log{"Menu:deactivate"});
    log.clear();
    EXPECT_EQ(forwardAll(controller), kDefaults);
    // Leaving the empty slot works the same way: no deactivation is logged, and the flow still
    // reaches Game instead of getting stuck.
    controller.next(ScreenId::Help);
    EXPECT_EQ(controller.current(), ScreenId::Game);
    EXPECT_EQ(log, Log{"Game:activate"});
}

} // namespace
