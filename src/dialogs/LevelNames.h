#pragma once
// What the player reads for a records key, the same in the records and the
// statistics: "12  Med Square Image", "Puzzle of the day", "Custom: Square,
// Ruins, Large", "Your picture: tall.png, Triangle, Extra Large". A key that
// names no level this game makes has no name.
#include <QCoreApplication>
#include <QString>

#include <string>

class PictureLibrary;
struct RecordKey;

class LevelNames {
    Q_DECLARE_TR_FUNCTIONS(LevelNames)
  public:
    explicit LevelNames(const PictureLibrary& library) : library_(library) {}

    // Empty for a key that names no level.
    QString of(const std::string& key) const;
    QString of(const RecordKey& key) const;
    // A table level's name, and a custom level's shape, background or size, as shown.
    static QString levelName(const char* name);
    static QString choiceName(const char* name);

  private:
    QString pictureName(const RecordKey& key) const;
    const PictureLibrary& library_;
};
