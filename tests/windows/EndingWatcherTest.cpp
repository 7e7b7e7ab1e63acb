/*
 * Sends this very process a real Ctrl+C and expects the watcher's reaction, then checks who may
 * listen when several watchers exist. The reaction is only heard while events are processed, which
 * happensWithin does.
 */
#include "app/EndingWatcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <windows.h>

namespace {
// calls is a reference because the reaction changes it during processEvents; a copy would stay 0
// until the deadline.
bool happensWithin(const int& calls, int ms) {
    for (QDeadlineTimer deadline(ms); !deadline.hasExpired() && calls == 0;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return calls > 0;
}
} // namespace

// Ctrl+C in the console reaches the reaction on the event loop's thread.
TEST(EndingWatcherTest, TheConsolesEndingIsHeardInTheEventLoop) {
    if (GetConsoleWindow() == nullptr && !AllocConsole())
        GTEST_SKIP() << "no console to send the ending from";
    int calls = 0;
    Qt::HANDLE thread = nullptr;
    EndingWatcher watcher([&] {
        ++calls;
        thread = QThread::currentThreadId();
    });
    // Must hold before the event is sent: unhandled, Ctrl+C ends the test program itself.
    ASSERT_TRUE(watcher.watchesSignals());
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    EXPECT_TRUE(happensWithin(calls, 30000));
    EXPECT_EQ(calls, 1);
    // The console calls its handlers on a thread of its own, so equal ids show that the call was
    // handed over.
    EXPECT_EQ(thread, QThread::currentThreadId());
}

TEST(EndingWatcherTest, OneWatcherHearsTheConsoleAndGivesItBackWhenItGoes) {
    {
        EndingWatcher first([] {});
        EndingWatcher second([] {});
        EXPECT_TRUE(first.watchesSignals());
        EXPECT_FALSE(second.watchesSignals());
    }
    // Both earlier watchers are gone by now, so the place is free again.
    EndingWatcher later([] {});
    EXPECT_TRUE(later.watchesSignals());
}
