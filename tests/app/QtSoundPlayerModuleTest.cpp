// The sound module that cannot be had: the game goes on in silence and says
// why once, whether the module is missing or is no library at all.
#include "platform/QtSoundPlayerModule.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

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

void writeFakeModule(const QTemporaryDir& folder) {
    QFile fake(folder.filePath("zelvo_sound.so"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a library");
}

TEST(QtSoundPlayerModule, ModuleThatIsNoLibraryMeansSilenceAndOneWarning) {
    QTemporaryDir folder;
    writeFakeModule(folder);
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

// With no thread to spare the module is loaded on the game's own thread; the
// game goes on. A child process is limited, so the tests' own threads are not.
TEST(QtSoundPlayerModule, NoThreadToSpareLoadsOnThisThread) {
    QTemporaryDir folder;
    writeFakeModule(folder);
    // Readable by anyone: the limit binds the superuser only as another user.
    ASSERT_EQ(chmod(qPrintable(folder.path()), 0755), 0);
    ASSERT_EQ(chmod(qPrintable(folder.filePath("zelvo_sound.so")), 0644), 0);
    constexpr int kNotLimited = 77;
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(kNobody) != 0)
            _exit(kNotLimited);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NPROC, &none);
        try {
            std::thread([] {}).join();
            _exit(kNotLimited);
        } catch (const std::system_error&) {
        }
        // No exit handlers, no test framework: they would want threads.
        try {
            QtSoundPlayerModule player({folder.path()});
            player.prepare(kMoveSound);
            _exit(player.play(kMoveSound, true) ? 1 : 0);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotLimited)
        GTEST_SKIP() << "threads cannot be limited here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
}

} // namespace
