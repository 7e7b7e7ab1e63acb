// Says what the next start of the game would find in a settings file:
//   zelvo_kept_check FILE
// prints "none", "fresh LEVEL" or "position LEVEL MOVES" and exits 0, or
// prints what is wrong and exits 1: a file that no longer parses, or a kept
// game's group that is there but is no record, or a record that is no real,
// unsolved position of its level.
#include "session/KeptRun.h"
#include "store/KeptGameStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: zelvo_kept_check FILE\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        std::puts("bad: the settings file cannot be read");
        return 1;
    }
    // Parsed from a copy of its own, as the game does.
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("check.ini"));
    QFile::copy(path, copy);
    const QSettings parsed(copy, QSettings::IniFormat);
    if (parsed.status() != QSettings::NoError) {
        std::puts("bad: the settings file does not parse");
        return 1;
    }
    const KeptGameStore store(path);
    if (!store.present()) {
        std::puts("none");
        return 0;
    }
    const std::optional<KeptGameRecord> record = store.read();
    if (!record) {
        std::puts("bad: a kept game that is no record");
        return 1;
    }
    if (!KeptRun::startOf(*record)) {
        std::puts("bad: a kept game that is no real position of its level");
        return 1;
    }
    if (record->layout.empty())
        std::printf("fresh %d\n", record->level);
    else
        std::printf("position %d %d\n", record->level, record->moves);
    return 0;
}
