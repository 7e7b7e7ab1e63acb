/*
 * Opens the path first and then judges the descriptor it got, so the file that was checked is the
 * file that will be read.
 */
#include "platform/OrdinaryFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

// Opened without waiting; then the opened file itself is looked at.
OrdinaryFile::Opened OrdinaryFile::open(const QString& path, QFile& file, qint64& size) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Opened::NotReadable;
    struct stat status {};
    // NotOrdinary leaves file open; AutoCloseHandle makes it close the descriptor.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return Opened::NotOrdinary;
    size = status.st_size;
    return Opened::Yes;
}
