#include "store/CheckedIniWrite.h"

#include "core/DiskFile.h"
#include "core/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr int kLockWaitMs = 5000;

// Names the game writes, and any a person would: groups and a name, split by slashes.
bool isPlainKey(const QString& key) {
    const QStringList parts = key.split(u'/'); // groups, then a name
    for (const QString& part : parts) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'-' && c != u'.')
                return false;
    }
    return true;
}

// A damaged file can hold keys that do not come back from a write as they
// were: one may even return under the name of a value the game reads. The game
// never reads them, and a save leaves them out.
void keepPlainKeys(const QSettings& old, QSettings& store) {
    for (const QString& key : old.allKeys())
        if (isPlainKey(key))
            store.setValue(key, old.value(key));
}

std::map<QString, QString> valuesOf(const QSettings& store) {
    std::map<QString, QString> values;
    for (const QString& key : store.allKeys())
        if (isPlainKey(key))
            values[key] = store.value(key).toString();
    return values;
}

bool writeWhole(QFileDevice& out, const QByteArray& bytes) {
    return out.write(bytes) == bytes.size();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeWhole(out, bytes);
}

// The whole of bytes, on the disk, with the permissions of the file it replaces.
bool writeToDisk(const QString& path, const QByteArray& bytes, const QFileInfo& replaced) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        !writeWhole(out, bytes))
        return false;
    if (replaced.exists() && !out.setPermissions(replaced.permissions()))
        return false;
    return DiskFile::sync(out);
}

} // namespace

CheckedIniWrite::CheckedIniWrite(const QString& path) : path_(path), scratch_(scratchTemplate()) {}

// The copies are made and parsed on every save and the first one comes before
// the window shows; on a disk, the settings' own lock file alone can take tens
// of milliseconds to reach it.
QString CheckedIniWrite::scratchTemplate() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo place(runtime);
    const QString folder =
        !runtime.isEmpty() && place.isDir() && place.isWritable() ? runtime : QDir::tempPath();
    return folder + QStringLiteral("/zelvo-save-XXXXXX");
}

// One writer at a time reads, changes and replaces the file: a change made
// from what is on disk (a merge) never misses what another writer put there.
bool CheckedIniWrite::apply(const QString& path, const Change& change) {
    CheckedIniWrite write(path);
    const FileLock lock(write.target() + QStringLiteral(".lock"), kLockWaitMs);
    return lock.held() && write.scratch_.isValid() && write.copyFile() &&
           write.changeCopy(change) && write.readsAsMeant() && write.replaceFile();
}

// A link is followed, so the player's file stays where the link points.
QString CheckedIniWrite::target() const {
    const QFileInfo link(path_);
    return link.isSymLink() ? link.symLinkTarget() : path_;
}

QString CheckedIniWrite::scratchPath(const char* name) const {
    return scratch_.filePath(QString::fromLatin1(name));
}

// A file not there yet starts the copy empty. One the player may not write is
// left alone, whatever a save file could do in its folder.
bool CheckedIniWrite::copyFile() {
    QByteArray bytes;
    if (QFileInfo(path_).isFile()) {
        QFile in(path_);
        if (!in.open(QIODevice::ReadWrite)) // opened for writing, never written
            return false;
        bytes = in.readAll();
    }
    return writeFile(scratchPath("old.ini"), bytes);
}

bool CheckedIniWrite::changeCopy(const Change& change) {
    {
        QSettings writer(scratchPath("settings.ini"), QSettings::IniFormat);
        writer.setAtomicSyncRequired(false); // a scratch copy: no need to sync it to the disk
        keepPlainKeys(QSettings(scratchPath("old.ini"), QSettings::IniFormat), writer);
        change(writer);
        meant_ = valuesOf(writer); // before the sync
        writer.sync();
        // A format error is about what was read first; the write itself went through.
        if (writer.status() == QSettings::AccessError)
            return false;
    }
    QFile in(scratchPath("settings.ini"));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    written_ = in.readAll();
    return true;
}

// QSettings keeps what it believes it wrote in a cache by file name; a file of
// another name is parsed from its bytes. A cut write loses keys or values; a
// damaged key may come back under another name, which is no loss.
bool CheckedIniWrite::readsAsMeant() const {
    const QString check = scratchPath("check.ini");
    if (!writeFile(check, written_))
        return false;
    const QSettings reread(check, QSettings::IniFormat);
    const std::map<QString, QString> found = valuesOf(reread);
    for (const auto& [key, value] : meant_) {
        const auto there = found.find(key);
        if (there == found.end() || there->second != value)
            return false;
    }
    return true;
}

// The new bytes go to a copy beside the file, reach the disk, and are renamed
// over it: a writer killed at any moment leaves the old file or the new one,
// and at worst its copy, which the next save writes afresh.
bool CheckedIniWrite::replaceFile() const {
    const QString target = this->target();
    const QString next = target + QStringLiteral(".saving");
    if (!writeToDisk(next, written_, QFileInfo(target))) {
        QFile::remove(next);
        return false;
    }
    if (!DiskFile::replace(next, target)) {
        QFile::remove(next);
        return false;
    }
    return true;
}
