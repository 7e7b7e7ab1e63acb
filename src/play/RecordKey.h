#pragma once
// The name a level's records are kept under: "Level07" for the seventh level
// of the table, "Custom-s1-b3-z2" for a custom choice of shape, background and
// tile size, "Picture-0123456789abcdef-s1-z2" for a picture of the player's
// own at a shape and size, "DayPuzzle" for the puzzles of the day. Made from a
// level's parts and read back into them; only the spelling made here reads.
// What a player calls the level is the screens' to word from the parts.
#include "play/LevelSpec.h"

#include <optional>
#include <string>

struct RecordKey {
    enum class Kind { TableLevel, Custom, Picture, DayPuzzle };
    static constexpr const char* kDayPuzzle = "DayPuzzle";

    Kind kind = Kind::TableLevel;
    int level = 0; // TableLevel: the index in the table
    int shape = 0; // Custom and Picture
    int tileSize = 0;
    int background = 0;      // Custom
    std::string pictureId{}; // Picture

    bool operator==(const RecordKey&) const = default;

    static RecordKey ofTableLevel(int index);
    static RecordKey ofDayPuzzle() { return {Kind::DayPuzzle}; }
    // A custom level's key: the day's puzzle's, the picture's or the choice's.
    static RecordKey ofCustom(const LevelSpec& plan);
    // None for a name that is no key of a level this game makes.
    static std::optional<RecordKey> read(const std::string& text);
    std::string text() const;
};
