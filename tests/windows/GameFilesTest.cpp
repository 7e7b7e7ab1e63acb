// Where the game keeps its files on Windows: the settings in the registry key,
// everything else in the player's own AppData, whatever the program is called.
#include "store/GameFiles.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(GameFilesOnWindows, TheRegistryKeyAndTheLocalAppDataFolder) {
    const GameFiles files;
    EXPECT_TRUE(files.settingsFile().isEmpty()); // the registry key: no file
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    ASSERT_FALSE(local.isEmpty());
    const QString data = local + QStringLiteral("/Vantrope/Zelvo");
    EXPECT_EQ(files.historyFile(), data + QStringLiteral("/history.txt"));
    EXPECT_EQ(files.keptGameLock(), data + QStringLiteral("/kept.lock"));
    EXPECT_EQ(GameFiles::picturesFolder(), data + QStringLiteral("/pictures"));
}
