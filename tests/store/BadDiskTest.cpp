// The settings store on a disk that refuses: folders and files that cannot be
// written, odd things where the file should be, a full disk, and a writer
// killed in the middle of a save. The player is warned once and plays on; a
// file that could not be written stays exactly as it was.
#include "store/Settings.h"

#include "app/SaveWarning.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kWarning = "Unable to save";

// Root passes every permission check, so where the test runs as root the
// cases that rest on permissions run as an ordinary user instead: the folder
// is handed to that user and the effective ids switch for the scope.
class AsPlayer {
  public:
    static constexpr uid_t kPlayer = 65534;

    explicit AsPlayer(const QString& folder) {
        if (geteuid() != 0)
            return;
        giveAway(folder);
        switched_ = setegid(kPlayer) == 0 && seteuid(kPlayer) == 0;
        EXPECT_TRUE(switched_) << "could not switch to an ordinary user";
    }
    ~AsPlayer() {
        if (switched_) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

  private:
    static void giveAway(const QString& path) {
        EXPECT_EQ(lchown(QFile::encodeName(path).constData(), kPlayer, kPlayer), 0);
        if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
            return;
        const QDir dir(path);
        for (const QString& name :
             dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            giveAway(dir.filePath(name));
    }
    bool switched_ = false;
};

class BadDisk : public testing::Test {
  protected:
    // Each case of a table starts in a folder of its own.
    void freshPlace() {
        place_ = std::make_unique<TempSettingsFile>();
        prompter.boxes.clear();
    }
    const TempSettingsFile& file() const { return *place_; }
    QString folder() const { return QFileInfo(file().path()).absolutePath(); }
    void writeFile(const QByteArray& content) {
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile out(file().path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    QByteArray fileContent() const {
        QFile in(file().path());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    std::unique_ptr<Settings> loaded() {
        auto settings = std::make_unique<Settings>(showsWarning(), file().path());
        settings->load();
        return settings;
    }
    int warnings() const {
        int count = 0;
        for (const auto& box : prompter.boxes)
            count += box.caption == kWarning ? 1 : 0;
        return count;
    }
    // What stands in the folder besides the settings file: a save must leave
    // no half-written copies behind.
    QStringList strays() const {
        QStringList names = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::Hidden | QDir::System);
        const QString name = QFileInfo(file().path()).fileName();
        names.removeAll(name);
        // A killed writer's lock names a process that is gone; the next save takes it over.
        names.removeAll(name + ".lock");
        return names;
    }
    // Out of room in the middle of writing the new settings: the save says so.
    void expectFailedSave(Settings& settings) {
        settings.setSavedGame(std::string(256 * 1024, '7').c_str());
        settings.setLevel(9);
        EXPECT_FALSE(settings.save());
        EXPECT_EQ(warnings(), 1);
    }

    std::unique_ptr<TempSettingsFile> place_ = std::make_unique<TempSettingsFile>();
    ScriptedPrompter prompter;
    // The game's warning, as the game shows it, into the answered boxes.
    std::function<void()> showsWarning() {
        return [this] { SaveWarning::show(prompter); };
    }
};

// Quoted, as the store writes it: unquoted, a semicolon would start a comment.
const QByteArray kStored = "[General]\nLevel=5\nMoves=12\nSavedGame=\"1;0;2;3\"\n";

// Permissions that stop a save, and whether the game warns at start or at the first save.
TEST_F(BadDisk, UnwritablePlacesWarnOnceKeepPlayAndLeaveTheFileAlone) {
    struct Case {
        const char* name;
        bool fileThere;
        mode_t fileMode;
        mode_t folderMode;
        mode_t parentMode;
    };
    const Case cases[] = {
        {"folder cannot be created", false, 0, 0, 0555},
        {"file read-only", true, 0444, 0755, 0755},
        {"folder read-only", true, 0644, 0555, 0755},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPlace();
        if (c.fileThere) {
            writeFile(kStored);
            ASSERT_EQ(chmod(QFile::encodeName(file().path()).constData(), c.fileMode), 0);
            ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), c.folderMode), 0);
        }
        ASSERT_EQ(chmod(QFile::encodeName(file().folder()).constData(), c.parentMode), 0);
        {
            AsPlayer player(file().folder());
            auto settings = loaded();
            if (c.fileThere) {
                EXPECT_EQ(settings->level(), 5); // what was stored is read
                EXPECT_EQ(settings->savedGame(), std::optional<std::string>("1;0;2;3"));
            }
            settings->setLevel(9);
            settings->setSavedGame("3;2;1;0");
            EXPECT_FALSE(settings->save());
            EXPECT_FALSE(settings->save());
            EXPECT_FALSE(settings->saveWindowZoom());
            EXPECT_EQ(warnings(), 1);
            EXPECT_EQ(prompter.boxes.size(), 1u);
            // The game goes on with what the player chose.
            EXPECT_EQ(settings->level(), 9);
            EXPECT_EQ(settings->savedGame(), std::optional<std::string>("3;2;1;0"));
        }
        EXPECT_EQ(fileContent(), c.fileThere ? kStored : QByteArray());
        if (c.fileThere) {
            EXPECT_TRUE(strays().isEmpty()) << strays().join(' ').toStdString();
        }
        chmod(QFile::encodeName(file().folder()).constData(), 0700);
        chmod(QFile::encodeName(folder()).constData(), 0700);
    }
}

// A directory, a dangling link or a named pipe where the file should be: no
// hang (a pipe would block a reader for ever), no crash, nothing replaced.
TEST_F(BadDisk, OddThingsInThePlaceOfTheFileAreSurvived) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        std::function<bool(const QString&)> stillThere;
    };
    const Case cases[] = {
        {"directory", [](const QString& path) { QDir().mkpath(path + "/keep"); },
         [](const QString& path) { return QFileInfo(path + "/keep").isDir(); }},
        {"dangling symlink", [](const QString& path) { QFile::link(path + ".gone", path); },
         [](const QString& path) { return QFileInfo(path).isSymLink(); }},
        {"named pipe",
         [](const QString& path) { mkfifo(QFile::encodeName(path).constData(), 0644); },
         [](const QString& path) {
             struct stat st {};
             return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPlace();
        ASSERT_TRUE(QDir().mkpath(folder()));
        c.make(file().path());
        alarm(60); // a hang ends the test program instead of the ctest timeout
        auto settings = loaded();
        settings->setLevel(3);
        settings->save();
        settings->saveWindowZoom();
        alarm(0);
        EXPECT_LE(warnings(), 1);
        EXPECT_EQ(settings->level(), 3);
        EXPECT_TRUE(c.stillThere(file().path()));
    }
}

// A full disk: the save fails and the old file survives byte for byte.
TEST_F(BadDisk, FullFileSystemKeepsTheOldFile) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QByteArray where = QFile::encodeName(folder());
    if (mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    struct Unmount {
        QByteArray where;
        ~Unmount() { umount2(where.constData(), MNT_DETACH); }
    } unmount{where};

    auto settings = loaded();
    settings->setLevel(4);
    ASSERT_TRUE(settings->save());
    const QByteArray before = fileContent();
    expectFailedSave(*settings);
    EXPECT_EQ(fileContent(), before);
    EXPECT_TRUE(strays().isEmpty()) << strays().join(' ').toStdString();
    EXPECT_EQ(loaded()->level(), 4);
}

// Where no file system can be mounted: a write refused at the file size limit.
TEST_F(BadDisk, RefusedWriteKeepsTheOldFile) {
    auto settings = loaded();
    settings->setLevel(4);
    ASSERT_TRUE(settings->save());
    const QByteArray before = fileContent();

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    const sighandler_t oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
    setrlimit(RLIMIT_FSIZE, &small);
    expectFailedSave(*settings);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(fileContent(), before);
    EXPECT_TRUE(strays().isEmpty()) << strays().join(' ').toStdString();
    EXPECT_EQ(loaded()->level(), 4);
}

// A writer that saves two positions in turn, killed at random moments: every
// time the file is the whole of one of them.
[[noreturn]] void saveForEver(const QString& path, const std::string& other) {
    Settings settings(nullptr, path);
    settings.load();
    for (int i = 0;; ++i) {
        settings.setSavedGame(i % 2 ? "1;0;2;3" : other.c_str());
        settings.setLevel(i % 2 ? 5 : 6);
        settings.save();
    }
}

// How long a writer takes, here and now, to start and make its first save: a
// save may take a few milliseconds or, on a busy machine, many more.
long long microsToFirstSave(const QString& path, const std::string& other) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t writer = fork();
    if (writer == 0) {
        Settings settings(nullptr, path);
        settings.load();
        settings.setSavedGame(other.c_str());
        settings.setLevel(6);
        _exit(settings.save() ? 0 : 1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

TEST_F(BadDisk, KillDuringSaveLeavesTheWholeOldOrTheWholeNewFile) {
    const std::string longGame(900, '8');
    auto settings = loaded();
    settings->setLevel(6);
    settings->setSavedGame(longGame.c_str());
    ASSERT_TRUE(settings->save());
    const QByteArray even = fileContent();
    settings->setLevel(5);
    settings->setSavedGame("1;0;2;3");
    ASSERT_TRUE(settings->save());
    const QByteArray odd = fileContent();

    // Kills from before the first save is done to a few saves later.
    const long long firstSave = microsToFirstSave(file().path(), longGame);
    ASSERT_EQ(fileContent(), even);
    std::mt19937 random(17);
    std::uniform_int_distribution<long long> killAfter(firstSave / 4, firstSave * 2);
    int seen[2] = {0, 0};
    for (int round = 0; round < 100; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            saveForEver(file().path(), longGame);
        usleep(useconds_t(killAfter(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        const QByteArray now = fileContent();
        ASSERT_TRUE(now == even || now == odd) << "round " << round << ":\n" << now.constData();
        ++seen[now == odd ? 1 : 0];
    }
    // The next save clears whatever a killed writer left beside the file.
    EXPECT_TRUE(loaded()->save());
    EXPECT_TRUE(strays().isEmpty()) << strays().join(' ').toStdString();
    std::printf("killed writers left the long save %d times, the short one %d times\n", seen[0],
                seen[1]);
    // Each writer saves the long game first, then the short one: both outcomes
    // must come, or the writers were never caught between saves (or never
    // saved at all) and the check above proved nothing.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    const int level = loaded()->level();
    EXPECT_TRUE(level == 5 || level == 6);
}

} // namespace
