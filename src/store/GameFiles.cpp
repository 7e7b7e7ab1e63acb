#include "store/GameFiles.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

GameFiles::GameFiles(const QString& settingsFile)
    : settingsFile_(settingsFile.isEmpty() ? standardSettingsFile() : settingsFile) {}

QString GameFiles::standardSettingsFile() {
#ifdef Q_OS_WIN
    return {}; // the registry key: no file at all
#else
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vantrope", "Zelvo").fileName();
#endif
}

// What AppDataLocation is for organisation Vantrope and application Zelvo,
// whatever names the running program was given.
QString GameFiles::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vantrope/Zelvo");
}

bool GameFiles::isStandard() const {
    return settingsFile_.isEmpty() ||
           settingsFile_ ==
               QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vantrope", "Zelvo")
                   .fileName();
}

QString GameFiles::historyFile() const {
    if (isStandard())
        return dataFolder() + QStringLiteral("/history.txt");
    return QFileInfo(settingsFile_).absolutePath() + QStringLiteral("/history.txt");
}

QString GameFiles::keptGameLock() const {
    if (!settingsFile_.isEmpty())
        return settingsFile_ + QStringLiteral(".kept.lock");
    // The registry key has no file to sit beside: the lock goes with the game's data.
    return dataFolder() + QStringLiteral("/kept.lock");
}

QString GameFiles::picturesFolder() {
    return dataFolder() + QStringLiteral("/pictures");
}

QString GameFiles::pictureIndex(const QString& folder) {
    return folder + QStringLiteral("/index.json");
}

QString GameFiles::pictureIndexLock(const QString& folder) {
    return folder + QStringLiteral("/index.lock");
}
