// The endings the player did not choose reach the event loop: a signal is
// turned into a call there, never handled inside the signal handler.
#include "app/EndingWatcher.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>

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

} // namespace
