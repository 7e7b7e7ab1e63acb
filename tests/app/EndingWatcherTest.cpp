// The endings the player did not choose reach the event loop: a signal is
// turned into a call there, never handled inside the signal handler. Through
// the game's own ending path the game is kept and the program ends with 0;
// the session's end keeps it before the session manager hears back.
#include "app/EndingWatcher.h"
#include "app/GameApp.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// Runs the event loop's waiting events until called says so, within a bound.
bool heard(const int& calls, int wanted) {
    for (int i = 0; i < 200 && calls < wanted; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return calls == wanted;
}

TEST(EndingWatcherTest, EachEndingSignalIsHeardInTheEventLoop) {
    int calls = 0;
    EndingWatcher watcher([&calls] { ++calls; });
    ASSERT_TRUE(watcher.watchesSignals());
    int wanted = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(calls, wanted); // nothing happens inside the handler
        EXPECT_TRUE(heard(calls, ++wanted));
    }
    // Two signals before the loop runs are one ending.
    std::raise(SIGTERM);
    std::raise(SIGTERM);
    EXPECT_TRUE(heard(calls, wanted + 1));
}

TEST(EndingWatcherTest, OneWatcherHearsTheSignalsAndGivesThemBackWhenItGoes) {
    int first = 0;
    int second = 0;
    {
        EndingWatcher watcher([&first] { ++first; });
        EndingWatcher other([&second] { ++second; });
        ASSERT_TRUE(watcher.watchesSignals());
        EXPECT_FALSE(other.watchesSignals());
        std::raise(SIGHUP);
        EXPECT_TRUE(heard(first, 1));
        EXPECT_EQ(second, 0);
    }
    struct sigaction now = {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST(EndingWatcherTest, TheGameIsKeptAndTheProgramEndsWithZero) {
    struct Ending {
        const char* what;
        std::function<void()> bring;
        // The session manager may end the program once its request returns.
        bool keptBeforeItReturns;
    };
    const Ending endings[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }, false},
        {"the session's end",
         [] {
             auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
             auto* manager = gui ? gui->findChild<QSessionManager*>() : nullptr;
             ASSERT_NE(manager, nullptr);
             emit gui->commitDataRequest(*manager);
         },
         true},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.what);
        TempSettingsFile file;
        ScriptedPrompter prompter;
        RecordingSoundPlayer sound;
        GameApp app(GameAppOptions{file.path(), &prompter, &sound});
        app.watchForEnding();
        int kept = 0;
        app.setEndingKeeper([&kept] { ++kept; });
        int keptOnReturn = -1;
        QTimer::singleShot(0, [&] {
            ending.bring();
            keptOnReturn = kept;
        });
        QTimer neverHeard;
        neverHeard.setSingleShot(true);
        QObject::connect(&neverHeard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        neverHeard.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_EQ(kept, 1);
        EXPECT_TRUE(app.isEndingWithoutPlayer());
        if (ending.keptBeforeItReturns)
            EXPECT_EQ(keptOnReturn, 1);
    }
}

} // namespace
