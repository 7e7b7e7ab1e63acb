// Where each file lives: the standard places as the game has always used
// them, and a settings file of its own with its history beside it.
#include "store/GameFiles.h"

#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

TEST(GameFiles, TheStandardPlaces) {
    const GameFiles files;
    const QString settings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        "/Vantrope/Zelvo.conf";
    EXPECT_EQ(files.settingsFile(), settings);
    EXPECT_EQ(files.keptGameLock(), settings + ".kept.lock");
    EXPECT_EQ(files.historyFile(), dataFolder() + "/Vantrope/Zelvo/history.txt");
    EXPECT_EQ(GameFiles(settings).historyFile(), files.historyFile());
    const QString pictures = dataFolder() + "/Vantrope/Zelvo/pictures";
    EXPECT_EQ(GameFiles::picturesFolder(), pictures);
    EXPECT_EQ(GameFiles::pictureIndex(pictures), pictures + "/index.json");
    EXPECT_EQ(GameFiles::pictureIndexLock(pictures), pictures + "/index.lock");
}

TEST(GameFiles, ASettingsFileOfItsOwnKeepsItsHistoryBesideIt) {
    const GameFiles files("/tmp/zelvo-test/play.conf");
    EXPECT_EQ(files.settingsFile(), "/tmp/zelvo-test/play.conf");
    EXPECT_EQ(files.historyFile(), "/tmp/zelvo-test/history.txt");
    EXPECT_EQ(files.keptGameLock(), "/tmp/zelvo-test/play.conf.kept.lock");
}

} // namespace
