#pragma once
// An exclusive lock on a lock file, held for the life of the object. The
// system drops it when the holder ends in any way, so a writer killed in the
// middle of its work never leaves the next one locked out.
#include <QString>

class FileLock {
  public:
    // Waits up to waitMs for the lock; held() tells whether it came.
    FileLock(const QString& lockPath, int waitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return held_; }

  private:
    bool held_ = false;
    int fd_ = -1; // the lock file, open for as long as the lock is held
};
