// The sound module that cannot be had: the game goes on in silence and says
// why once, whether the module is missing or is no library at all.
#include "platform/QtSoundPlayerModule.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kMoveSound = 274;

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Prepares (as a level's fade does), then plays both ways; returns what was said.
std::string useSilently(const QStringList& folders) {
    testing::internal::CaptureStderr();
    {
        QtSoundPlayerModule player(folders);
        player.prepare(kMoveSound);
        EXPECT_FALSE(player.play(kMoveSound, true));
        EXPECT_FALSE(player.play(kMoveSound, false));
        player.prepare(kMoveSound);
    }
    return testing::internal::GetCapturedStderr();
}

TEST(QtSoundPlayerModule, MissingModuleMeansSilenceAndOneWarning) {
    QTemporaryDir empty;
    const std::string said = useSilently({empty.path()});
    EXPECT_EQ(countOf(said, "zelvo: the game is silent"), 1) << said;
    EXPECT_NE(said.find("zelvo_sound.so is in none of"), std::string::npos) << said;
}

TEST(QtSoundPlayerModule, ModuleThatIsNoLibraryMeansSilenceAndOneWarning) {
    QTemporaryDir folder;
    QFile fake(folder.filePath("zelvo_sound.so"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a library");
    fake.close();
    const std::string said = useSilently({folder.path()});
    EXPECT_EQ(countOf(said, "zelvo: the game is silent"), 1) << said;
    EXPECT_NE(said.find("zelvo_sound.so"), std::string::npos) << said;
}

TEST(QtSoundPlayerModule, FirstPlayWithNothingPreparedLoadsAtOnce) {
    QTemporaryDir empty;
    testing::internal::CaptureStderr();
    QtSoundPlayerModule player({empty.path()});
    EXPECT_FALSE(player.play(kMoveSound, true)); // answered now, not after a wait
    EXPECT_EQ(countOf(testing::internal::GetCapturedStderr(), "zelvo: the game is silent"), 1);
}

} // namespace
