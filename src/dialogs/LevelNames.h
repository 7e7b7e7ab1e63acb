#pragma once
// What the player reads for a records key, the same in the records and the
// statistics: "12  Med Square Image", "Puzzle of the day", "Custom: Square,
// Ruins, Large", "Your picture: tall.png, Triangle, Extra Large". A key that
// names no level this game makes has no name.
#include <QString>

#include <optional>
#include <string>

class PictureLibrary;

class LevelNames {
  public:
    // A picture of the player's own at a shape and tile size:
    // "Picture-<16 hexadecimal digits>-s<shape>-z<size>".
    struct PictureLevel {
        QString id;
        int shape = 0;
        int size = 0;
    };
    struct CustomLevel {
        int shape = 0;
        int background = 0;
        int size = 0;
    };

    explicit LevelNames(const PictureLibrary& library) : library_(library) {}

    // Empty for a key that names no level.
    QString of(const std::string& key) const;

    static std::optional<int> tableLevelOf(const std::string& key);
    static std::optional<CustomLevel> customLevelOf(const std::string& key);
    static std::optional<PictureLevel> pictureLevelOf(const std::string& key);

  private:
    QString pictureName(const PictureLevel& level) const;
    const PictureLibrary& library_;
};
