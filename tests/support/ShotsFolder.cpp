/*
 * Climbs from the running program's folder to the nearest one holding CMakeCache.txt, stopping at
 * the root.
 */
#include "support/ShotsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString shotsFolder() {
    QDir dir(QCoreApplication::applicationDirPath());
    while (!QFileInfo::exists(dir.filePath("CMakeCache.txt")) && dir.cdUp()) {
    }
    dir.mkpath("shots");
    return dir.filePath("shots");
}
