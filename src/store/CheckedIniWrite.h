#pragma once
// Changes an INI settings file so that a failed write can never pass for a
// good one. QSettings alone counts a short write (a full disk, a file size
// limit) as written and puts the cut file in place of the old one. Here
// QSettings fills a scratch copy; the copy's bytes are parsed afresh and
// compared with what was meant, and only then replace the file, every write
// checked: the old file stays whole until the new one is.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <map>

class QSettings;

class CheckedIniWrite {
  public:
    using Change = std::function<void(QSettings&)>;
    // False, with the file untouched, when any step fails.
    static bool apply(const QString& path, const Change& change);

  private:
    explicit CheckedIniWrite(const QString& path);
    // The session's own folder, in memory on a desktop, or the temporary one.
    static QString scratchTemplate();
    QString target() const; // the file itself, where a link points
    bool copyFile();
    bool changeCopy(const Change& change);
    bool readsAsMeant() const;
    bool replaceFile() const;
    QString scratchPath(const char* name) const;

    QString path_;
    QTemporaryDir scratch_; // outside the settings folder: a killed writer leaves nothing there
    std::map<QString, QString> meant_;
    QByteArray written_;
};
