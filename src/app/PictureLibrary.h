#pragma once
// The player's own board pictures, kept as 336 × 336 PNG files in the game's
// data folder (QStandardPaths' AppDataLocation for Vantrope/Zelvo, in a folder
// "pictures"), each named by a hash of its pixels: the picture's id, which
// games and records name. The newest twelve are offered again; the name a
// picture came with is remembered for the records even after it goes. Each
// change starts from the index as it stands, under a lock, so that copies of
// the game running at once keep each other's pictures.
#include <QImage>
#include <QString>

#include <map>
#include <vector>

struct OwnPicture {
    QString id;
    QString name; // the file it came from, without its folder
};

class PictureLibrary {
  public:
    static constexpr int kSide = 336;
    static constexpr int kKept = 12;

    // The standard folder when none is given.
    explicit PictureLibrary(QString folder = {});
    static QString defaultFolder();

    // Sixteen hexadecimal digits of a SHA-256 of the picture's pixels.
    static QString idOf(const QImage& board);
    static bool isId(const QString& text);

    // Stores a kSide square picture and puts it first; the oldest beyond
    // kKept go. The id, or empty with the problem when it cannot be stored.
    QString add(const QImage& board, const QString& name, QString* problem = nullptr);
    // Newest first, only those whose file is there.
    const std::vector<OwnPicture>& pictures() const { return pictures_; }
    // Null when the picture is gone, damaged or not kSide square.
    QImage load(const QString& id) const;
    QString nameOf(const QString& id) const; // empty when never known
    // Takes the picture out of the list and its file away; its name stays known.
    bool remove(const QString& id);
    QString folder() const { return folder_; }

  private:
    QString fileOf(const QString& id) const;
    void readIndex();
    void rereadIndex();
    QString indexLockFile() const;
    void listFolder(); // when the index is missing or damaged
    bool writeIndex() const;

    QString folder_;
    std::vector<OwnPicture> pictures_;
    std::map<QString, QString> names_; // id → name, of every picture stored here
};
