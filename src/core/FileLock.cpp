/*
 * Holds an exclusive flock on a lock file for the object's lifetime, polling until the wait runs
 * out.
 */
#include "core/FileLock.h"

#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(const QString& lockPath, int waitMs) {
    fd_ = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return;
    constexpr int kStepMs = 10;
    // Tries before sleeping, so a wait of 0 still tries once; 25 tries at 0, 10, 20 and 30.
    for (int waited = 0; !held_; waited += kStepMs) {
        held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
        if (held_ || waited >= waitMs)
            break;
        QThread::msleep(kStepMs);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_); // drops the lock
}
