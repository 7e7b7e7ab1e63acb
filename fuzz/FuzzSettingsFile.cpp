// Feeds arbitrary bytes to the game as its whole settings file: it is loaded,
// LOAD GAME goes on from it, and it is saved and loaded again. Whatever the
// file held, what was read must come back unchanged from the game's own save.
#include "FuzzRequire.h"
#include "session/RunSettings.h"
#include "play/LevelRun.h"
#include "store/GameSetup.h"
#include "store/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

struct Values {
    int counts[4];
    bool help, mute, animation;
    int level, played, moves, zoom;
    std::optional<std::string> game, history;
    bool operator==(const Values&) const = default;
};

Values valuesOf(const Settings& s) {
    return {{s.scrambleCount(0), s.scrambleCount(1), s.scrambleCount(2), s.scrambleCount(3)},
            s.alwaysShowHelp(),
            s.muteSoundEffects(),
            s.animation(),
            s.level(),
            s.played(),
            s.moves(),
            s.windowZoom(),
            s.savedGame(),
            s.savedHistory()};
}

// One folder for the whole run, on a memory file system where there is one.
// A new name for each input: the store caches a file by name, size and time
// of change, and two inputs may share all three.
QString freshSettingsPath() {
    static QTemporaryDir folder(QDir("/dev/shm").exists()
                                    ? "/dev/shm/zelvo-fuzz-XXXXXX"
                                    : QDir::tempPath() + "/zelvo-fuzz-XXXXXX");
    static unsigned long long count = 0;
    return folder.filePath(QStringLiteral("Zelvo-%1.conf").arg(++count));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = freshSettingsPath();
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Settings settings(nullptr, path);
    settings.load();
    const Values read = valuesOf(settings);

    GameSetup& setup = GameSetup::instance();
    setup.startGame(settings, true);
    LevelRun run;
    run.begin(RunSettings::startOf(setup, settings));
    require(run.startUpcoming(RunSettings::scrambleCounts(settings)) != nullptr,
            "no level to play");

    require(settings.save(), "the game could not save over what it read");
    Settings again(nullptr, path);
    again.load();
    require(valuesOf(again) == read, "a value changed between load and save");
    QFile::remove(path);
    return 0;
}
