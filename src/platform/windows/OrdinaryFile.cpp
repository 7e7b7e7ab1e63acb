#include "platform/OrdinaryFile.h"

#include <QFile>

#include <io.h>
#include <windows.h>

// Windows puts no pipe in a folder, but a name may lead to a device, whose
// type the opened handle tells.
OrdinaryFile::Opened OrdinaryFile::open(const QString& path, QFile& file, qint64& size) {
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return Opened::NotReadable;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return Opened::NotOrdinary;
    size = file.size();
    return Opened::Yes;
}
