#pragma once
// Where the game's files live. In the standard places: the settings (and the
// kept game in them) where QSettings keeps Vantrope/Zelvo, the history and the
// player's pictures in the user's data folder. A settings file given by its
// path (the tests') keeps its history beside it.
#include <QString>

class GameFiles {
  public:
    // settingsFile: a settings file of one's own; empty: the standard one.
    explicit GameFiles(const QString& settingsFile = {});

    // Empty where the system keeps the settings in no file (the registry key).
    const QString& settingsFile() const { return settingsFile_; }
    QString historyFile() const;
    // The lock a running copy holds while it owns the kept game.
    QString keptGameLock() const;

    static QString picturesFolder();
    static QString pictureIndex(const QString& folder);
    static QString pictureIndexLock(const QString& folder);

  private:
    static QString standardSettingsFile();
    static QString dataFolder();
    bool isStandard() const;

    QString settingsFile_;
};
