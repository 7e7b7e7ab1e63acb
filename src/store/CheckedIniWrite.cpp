#include "store/CheckedIniWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {

// Names the game writes, and any a person would. A damaged file can hold keys
// that do not come back the same from a write and a read; those are the
// damage, not the player's data, and a save must not stop on them.
bool isPlainKey(const QString& key) {
    const QStringList parts = key.split(u'/'); // a group and a name, or a name
    if (parts.size() > 2)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'-' && c != u'.')
                return false;
    }
    return true;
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

} // namespace

bool CheckedIniWrite::apply(const QString& path, const Change& change) {
    CheckedIniWrite write(path);
    return write.scratch_.isValid() && write.copyFile() && write.changeCopy(change) &&
           write.readsAsMeant() && write.replaceFile();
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
    return writeFile(scratchPath("settings.ini"), bytes);
}

bool CheckedIniWrite::changeCopy(const Change& change) {
    {
        QSettings writer(scratchPath("settings.ini"), QSettings::IniFormat);
        writer.setAtomicSyncRequired(false); // a scratch copy: no need to sync it to the disk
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

bool CheckedIniWrite::replaceFile() const {
    QSaveFile out(path_);
    out.setDirectWriteFallback(false);
    // Not committed, the save file is thrown away and the old file stays.
    return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeWhole(out, written_) &&
           out.commit();
}
