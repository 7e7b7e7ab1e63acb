/*
 * Wraps fsync and rename; a false result means the system call failed.
 */
#include "core/DiskFile.h"

#include <QFile>
#include <QFileDevice>

#include <cstdio>
#include <unistd.h>

bool DiskFile::sync(QFileDevice& file) {
    // Flush the file first: fsync cannot see bytes still in Qt's buffer.
    return ::fsync(file.handle()) == 0;
}

bool DiskFile::replace(const QString& next, const QString& target) {
    return std::rename(QFile::encodeName(next).constData(),
                       QFile::encodeName(target).constData()) == 0;
}
