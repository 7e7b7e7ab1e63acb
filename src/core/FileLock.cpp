#include "core/FileLock.h"

#include <QFile>
#include <QLockFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

FileLock::FileLock(const QString& lockPath, int waitMs) {
#ifdef Q_OS_UNIX
    fd_ = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return;
    constexpr int kStepMs = 10;
    for (int waited = 0; !held_; waited += kStepMs) {
        held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
        if (held_ || waited >= waitMs)
            break;
        QThread::msleep(kStepMs);
    }
#else
    fallback_ = std::make_unique<QLockFile>(lockPath);
    held_ = fallback_->tryLock(waitMs);
#endif
}

FileLock::~FileLock() {
#ifdef Q_OS_UNIX
    if (fd_ >= 0)
        ::close(fd_); // drops the lock
#endif
}
