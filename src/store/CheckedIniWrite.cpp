#include "store/CheckedIniWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {

std::map<QString, QString> valuesOf(const QSettings& store) {
    std::map<QString, QString> values;
    for (const QString& key : store.allKeys())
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
// another name is parsed from its bytes.
bool CheckedIniWrite::readsAsMeant() const {
    const QString check = scratchPath("check.ini");
    if (!writeFile(check, written_))
        return false;
    const QSettings reread(check, QSettings::IniFormat);
    return valuesOf(reread) == meant_;
}

bool CheckedIniWrite::replaceFile() const {
    QSaveFile out(path_);
    out.setDirectWriteFallback(false);
    // Not committed, the save file is thrown away and the old file stays.
    return out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeWhole(out, written_) &&
           out.commit();
}
