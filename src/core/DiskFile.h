#pragma once
// What the system does to put a file safely on the disk.
#include <QString>

class QFileDevice;

class DiskFile {
  public:
    // The open file's bytes reach the disk before this returns.
    static bool sync(QFileDevice& file);
    // next takes target's place in one step, replacing it when it is there: a
    // reader finds the old file or the new one, never neither.
    static bool replace(const QString& next, const QString& target);
};
