/*
 * Checks the two steps of a careful save on real files in temporary folders: replacing a file by a
 * finished one, and syncing an open one. The replacement must leave the new bytes under the
 * target's name or, when it fails, the old bytes untouched.
 */
#include "core/DiskFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The assertions return from this helper only, not from the test that called it. The file is
// closed on return, so no handle of ours is open when it is renamed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// A file that does not open reads as empty, so the tests compare with bytes that are not empty.
QByteArray readFile(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
} // namespace

// Windows' rename refuses a target that is there, which is every save but the first.
TEST(DiskFileTest, TheNewFileTakesThePlaceOfTheOldOrOfNone) {
    for (const bool targetThere : {false, true}) {
        SCOPED_TRACE(targetThere ? "over a file" : "into an empty place");
        const QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("settings.ini"));
        const QString next = target + QStringLiteral(".saving");
        if (targetThere)
            writeFile(target, "old");
        writeFile(next, "new");
        EXPECT_TRUE(DiskFile::replace(next, target));
        EXPECT_EQ(readFile(target), QByteArray("new"));
        // The source must be gone: a copy would pass the check above but leave the .saving file
        // behind.
        EXPECT_FALSE(QFile::exists(next));
    }
}

TEST(DiskFileTest, AFileThatIsNotThereReplacesNothing) {
    const QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("settings.ini"));
    writeFile(target, "old");
    EXPECT_FALSE(DiskFile::replace(folder.filePath(QStringLiteral("missing")), target));
    EXPECT_EQ(readFile(target), QByteArray("old"));
}

TEST(DiskFileTest, AnOpenFileIsSynced) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("kept")));
    // Unbuffered passes the bytes to the system at once, so none wait in QFile's buffer when the
    // sync is asked for.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_EQ(file.write("bytes"), 5);
    EXPECT_TRUE(DiskFile::sync(file));
}
