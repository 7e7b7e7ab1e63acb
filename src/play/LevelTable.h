#pragma once
// The levels a game walks through, and the grid each shape and tile size gets.
#include <QtGlobal>
#include <array>

struct LevelEntry {
    const char* label; // level number as shown ("--" for the custom level)
    const char* name;  // null ends a table; English, translated where shown ("LevelTable")
    int shape;         // 0 triangle, 1 square, 2 hexagon
    int tileSize;      // 0 Small .. 3 Extra Large
    int background;    // 0 coloured pattern, 1..8 picture
    int winPicture;    // completion picture 0..3
};

inline constexpr int kLevelCount = 24;

// The 24 levels, then the terminator.
extern const std::array<LevelEntry, kLevelCount + 1> levelTable;

// The custom level with its initial choice, then the terminator. The game
// screen plays a copy of it whose shape, size and background it overwrites.
inline constexpr std::array<LevelEntry, 2> customTable = {{
    {"--", QT_TRANSLATE_NOOP("LevelTable", "Custom Level"), 0, 3, 0, 0},
    {nullptr, nullptr, 0, 0, 0, 0},
}};

// The background number of a picture of the player's own, whose pixels the
// game screen holds by the run's picture id.
inline constexpr int kOwnPictureBackground = 9;

// Grid parameter handed to the puzzle's set-up; 0 for a shape or size that has none.
int gridParameter(int shape, int tileSize);
