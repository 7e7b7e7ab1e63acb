/*
 * Tries the lock inside one process and across two. For the second case the test program starts
 * itself again, filtered to FileLockHolder, and passes the paths through an environment variable.
 * The child takes the lock, then creates a marker file, and the parent kills it once the marker
 * shows.
 */
#include "core/FileLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
const char* const kHoldVariable = "ZELVO_TEST_HOLD_LOCK";

// Looks every 20 ms, since the file comes from another process that sends no signal here.
bool appearsWithin(const QString& path, int ms) {
    for (QDeadlineTimer deadline(ms); !deadline.hasExpired(); QThread::msleep(20))
        if (QFile::exists(path))
            return true;
    return false;
}
} // namespace

TEST(FileLockTest, OneHolderAtATimeAndTheNextWhenItGoes) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.txt.lock"));
    {
        const FileLock first(path, 0);
        ASSERT_TRUE(first.held());
        // Refused even within the same process, so two parts of one program exclude each other
        // too.
        const FileLock second(path, 50);
        EXPECT_FALSE(second.held());
    }
    const FileLock third(path, 0);
    EXPECT_TRUE(third.held());
}

TEST(FileLockTest, AFolderThatIsNotThereGivesNoLock) {
    const QTemporaryDir folder;
    const FileLock lock(folder.filePath(QStringLiteral("missing/kept.lock")), 0);
    EXPECT_FALSE(lock.held());
}

// A holder killed in the middle of its work leaves no one locked out.
TEST(FileLockTest, AKilledHolderGivesTheLockBack) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.lock"));
    const QString held = folder.filePath(QStringLiteral("held"));
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The bar cannot occur in a Windows file name, so it parts the two paths without doubt.
    environment.insert(QString::fromLatin1(kHoldVariable), path + QLatin1Char('|') + held);
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=FileLockHolder.*")});
    ASSERT_TRUE(holder.waitForStarted(30000));
    // A started process need not hold the lock yet; only the marker, made after the lock, tells
    // that it does.
    ASSERT_TRUE(appearsWithin(held, 60000)) << "the holder never took the lock";
    EXPECT_FALSE(FileLock(path, 0).held());
    // On Windows kill ends the process at once, so the child's FileLock destructor never runs and
    // the system has to free the lock.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_TRUE(FileLock(path, 10000).held());
}

// The holder's side of the test above: run only as the child it starts.
TEST(FileLockHolder, HoldsTheLockUntilKilled) {
    // In an ordinary run the variable is unset, and splitting an empty string gives one part, not
    // two, so the test skips.
    const QStringList request = qEnvironmentVariable(kHoldVariable).split(QLatin1Char('|'));
    if (request.size() != 2)
        GTEST_SKIP() << "run by AKilledHolderGivesTheLockBack";
    const FileLock lock(request[0], 0);
    ASSERT_TRUE(lock.held());
    // Opening creates the marker and the temporary closes it at once; its existence is the whole
    // message.
    QFile(request[1]).open(QIODevice::WriteOnly);
    // Outlasts the parent's 60 second wait, yet lets the child end by itself if nobody kills it.
    QThread::sleep(600);
}
