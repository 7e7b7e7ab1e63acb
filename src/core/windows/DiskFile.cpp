#include "core/DiskFile.h"

#include <QFileDevice>

#include <io.h>
#include <windows.h>

bool DiskFile::sync(QFileDevice& file) {
    return _commit(file.handle()) == 0;
}

// rename() refuses a target that is there; this one replaces it, and returns
// once the move is on the disk.
bool DiskFile::replace(const QString& next, const QString& target) {
    return MoveFileExW(reinterpret_cast<const wchar_t*>(next.utf16()),
                       reinterpret_cast<const wchar_t*>(target.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}
