#include "core/FileLock.h"

#include <QThread>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

// The lock is the system's lock on the file's first byte, which goes with
// the last handle: when the holder ends in any way, the next one gets it.
namespace {
HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

bool lockFirstByte(int fd) {
    OVERLAPPED at = {};
    return LockFileEx(handleOf(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &at) != FALSE;
}
} // namespace

FileLock::FileLock(const QString& lockPath, int waitMs) {
    fd_ = _wopen(reinterpret_cast<const wchar_t*>(lockPath.utf16()),
                 _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd_ < 0)
        return;
    constexpr int kStepMs = 10;
    for (int waited = 0; !held_; waited += kStepMs) {
        held_ = lockFirstByte(fd_);
        if (held_ || waited >= waitMs)
            break;
        QThread::msleep(kStepMs);
    }
}

FileLock::~FileLock() {
    if (fd_ < 0)
        return;
    if (held_) {
        OVERLAPPED at = {};
        UnlockFileEx(handleOf(fd_), 0, 1, 0, &at);
    }
    _close(fd_);
}
