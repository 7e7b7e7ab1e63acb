/*
 * Keeps the player's pictures as PNG files named by a hash of their pixels, beside a JSON index of
 * recent ids and names. pictures_ holds the recent ones, newest first, while names_ may also know
 * ids that have left that list. add() and remove() take the index lock, read the index again,
 * change the list and write it back. load() goes by the file alone and does not ask the list.
 */
#include "app/PictureLibrary.h"

#include "core/FileLock.h"
#include "play/LevelSpec.h"
#include "store/GameFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// 16 hexadecimal digits are the first 8 of the 32 bytes of a SHA-256 hash.
constexpr int kIdLength = 16;
// Another copy of the game writes the index in far less than this.
constexpr int kLockWaitMs = 2000;
// An index larger than this is no index of ours.
constexpr qint64 kMaxIndexBytes = 1 << 20;

// QSaveFile writes to a temporary file and puts it in place at commit(), so a failure on the way
// leaves the old file whole and a reader does not meet a half-written one.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

PictureLibrary::PictureLibrary(QString folder)
    : folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {
    readIndex();
}

QString PictureLibrary::defaultFolder() {
    return GameFiles::picturesFolder();
}

QString PictureLibrary::idOf(const QImage& board) {
    // One pixel format for the hash, so that the same colours held in another format get the same
    // id.
    const QImage pixels = board.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                                    qsizetype(pixels.width()) * 4));
    return QString::fromLatin1(hash.result().toHex().left(kIdLength));
}

// Ids become file names: nothing but lower-case hexadecimal digits passes.
bool PictureLibrary::isId(const QString& text) {
    return text.size() == kIdLength && LevelSpec::isPictureId(text.toStdString());
}

QString PictureLibrary::fileOf(const QString& id) const {
    return folder_ + QLatin1Char('/') + id + QStringLiteral(".png");
}

QString PictureLibrary::add(const QImage& board, const QString& name, QString* problem) {
    const auto fail = [problem](const QString& text) {
        if (problem)
            *problem = text;
        return QString();
    };
    if (board.width() != kSide || board.height() != kSide)
        return fail(
            QCoreApplication::translate("PictureLibrary", "The picture is not %1 × %1 pixels.")
                .arg(kSide));
    const QString id = idOf(board);
    QByteArray png;
    {
        // The inner block closes the buffer before png is examined and written.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        board.convertToFormat(QImage::Format_RGB32).save(&buffer, "PNG");
    }
    // The picture's file comes before its index entry, since readIndex() drops ids without a file.
    // If this fails, the index and the list stay as they were.
    if (!QDir().mkpath(folder_) || png.isEmpty() || !writeWhole(fileOf(id), png))
        //: %1 is a folder.
        return fail(QCoreApplication::translate("PictureLibrary",
                                                "zelvo could not store the picture in %1.")
                        .arg(QDir::toNativeSeparators(folder_)));
    const FileLock lock(indexLockFile(), kLockWaitMs);
    // Without this, writing our older list back would lose the pictures another copy has added.
    rereadIndex();
    // The same pixels give the same id, so a picture added again moves to the front under its new
    // name instead of being listed twice.
    std::erase_if(pictures_, [&id](const OwnPicture& p) { return p.id == id; });
    pictures_.insert(pictures_.begin(), OwnPicture{id, name});
    names_[id] = name;
    // The oldest pictures past the limit lose their files too, but their names stay in names_, so
    // nameOf() still answers for them.
    while (int(pictures_.size()) > kKept) {
        QFile::remove(fileOf(pictures_.back().id));
        pictures_.pop_back();
    }
    writeIndex(); // without it the folder's files still list the pictures
    return id;
}

QImage PictureLibrary::load(const QString& id) const {
    // Keeps a text such as "../x" from becoming a path outside the folder.
    if (!isId(id))
        return {};
    QImageReader reader(fileOf(id), "png");
    // The size comes from the PNG header, so a picture of other dimensions is turned away before
    // its pixels are decoded. A missing file has no valid size and ends here as well.
    if (reader.size() != QSize(kSide, kSide))
        return {};
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QString PictureLibrary::nameOf(const QString& id) const {
    const auto found = names_.find(id);
    return found == names_.end() ? QString() : found->second;
}

bool PictureLibrary::remove(const QString& id) {
    const FileLock lock(indexLockFile(), kLockWaitMs);
    rereadIndex();
    const auto before = pictures_.size();
    std::erase_if(pictures_, [&id](const OwnPicture& p) { return p.id == id; });
    // An id that is not listed changes nothing, neither file nor index.
    if (pictures_.size() == before)
        return false;
    QFile::remove(fileOf(id));
    writeIndex();
    return true;
}

// Held while the index is read again and changed.
QString PictureLibrary::indexLockFile() const {
    return GameFiles::pictureIndexLock(folder_);
}

// Another copy of the game may have changed the index since we read it.
void PictureLibrary::rereadIndex() {
    // names_ is not cleared: names from the index replace those with the same id, and names known
    // only here survive into the next write.
    pictures_.clear();
    readIndex();
}

void PictureLibrary::readIndex() {
    QFile file(GameFiles::pictureIndex(folder_));
    QJsonParseError error{};
    // The size is checked before anything is read. A missing, oversized or unparsable index leaves
    // an empty document, and the folder's own files are listed instead.
    const QJsonDocument document = file.open(QIODevice::ReadOnly) && file.size() <= kMaxIndexBytes
                                       ? QJsonDocument::fromJson(file.readAll(), &error)
                                       : QJsonDocument();
    if (!document.isObject()) {
        listFolder();
        return;
    }
    // Names are read before the recent list, whose entries look theirs up through nameOf().
    const QJsonObject names = document.object().value(QStringLiteral("names")).toObject();
    for (auto it = names.begin(); it != names.end(); ++it)
        if (isId(it.key()))
            names_[it.key()] = it.value().toString();
    for (const QJsonValue entry : document.object().value(QStringLiteral("recent")).toArray()) {
        const QString id = entry.toString();
        const bool listed = std::any_of(pictures_.begin(), pictures_.end(),
                                        [&id](const OwnPicture& p) { return p.id == id; });
        // The index is not taken at its word: malformed ids, repeats, ids whose file is gone and
        // entries past the limit are skipped.
        if (isId(id) && !listed && QFileInfo::exists(fileOf(id)) && int(pictures_.size()) < kKept)
            pictures_.push_back({id, nameOf(id)});
    }
}

void PictureLibrary::listFolder() {
    // Sorted by time with the newest first, the order pictures_ keeps.
    const QFileInfoList files =
        QDir(folder_).entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Time);
    // With no index to give names, the id stands in as the name. Other PNG files in the folder are
    // passed over.
    for (const QFileInfo& file : files)
        if (isId(file.completeBaseName()) && int(pictures_.size()) < kKept)
            pictures_.push_back({file.completeBaseName(), file.completeBaseName()});
}

bool PictureLibrary::writeIndex() const {
    QJsonArray recent;
    for (const OwnPicture& picture : pictures_)
        recent.append(picture.id);
    QJsonObject names;
    // Writes all known names, also those of pictures no longer in the recent list.
    for (const auto& [id, name] : names_)
        names.insert(id, name);
    const QJsonObject index{{QStringLiteral("recent"), recent}, {QStringLiteral("names"), names}};
    return writeWhole(GameFiles::pictureIndex(folder_), QJsonDocument(index).toJson());
}
