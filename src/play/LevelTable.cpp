/*
 * Holds the run of levels as plain data, and the grid parameter for each pairing of shape and tile
 * size. Tile size falls from 3 to 0 along the run, six levels at each. The last entry's null name
 * is what LevelRun::upcoming() stops at, so a new level goes before it and kLevelCount grows with
 * it. Saved games and record keys refer to a level by its index, so reordering the entries would
 * attach them to different levels.
 */
#include "play/LevelTable.h"

#include <QtGlobal>

// The names are translated where they are shown.

const std::array<LevelEntry, kLevelCount + 1> levelTable = {{
    {"1", QT_TRANSLATE_NOOP("LevelTable", "Easy Tri Tiles"), 0, 3, 0, 1},
    {"2", QT_TRANSLATE_NOOP("LevelTable", "Easy Square Tiles"), 1, 3, 0, 1},
    {"3", QT_TRANSLATE_NOOP("LevelTable", "Easy Hex Tiles"), 2, 3, 0, 1},
    {"4", QT_TRANSLATE_NOOP("LevelTable", "Easy Tri Image"), 0, 3, 8, 1},
    {"5", QT_TRANSLATE_NOOP("LevelTable", "Easy Square Image"), 1, 3, 2, 1},
    {"6", QT_TRANSLATE_NOOP("LevelTable", "Easy Hex Image"), 2, 3, 3, 1},
    {"7", QT_TRANSLATE_NOOP("LevelTable", "Med Tri Tiles"), 0, 2, 0, 1},
    {"8", QT_TRANSLATE_NOOP("LevelTable", "Med Square Tiles"), 1, 2, 0, 1},
    //: "HexTiles" without a space is the game's own spelling; translate as "Med Hex Tiles".
    {"9", QT_TRANSLATE_NOOP("LevelTable", "Med HexTiles"), 2, 2, 0, 1},
    {"10", QT_TRANSLATE_NOOP("LevelTable", "Med Tri Image"), 0, 2, 4, 1},
    {"11", QT_TRANSLATE_NOOP("LevelTable", "Med Square Image"), 1, 2, 5, 1},
    {"12", QT_TRANSLATE_NOOP("LevelTable", "Med Hex Image"), 2, 2, 6, 1},
    {"13", QT_TRANSLATE_NOOP("LevelTable", "Hard Tri Tiles"), 0, 1, 0, 1},
    {"14", QT_TRANSLATE_NOOP("LevelTable", "Hard Square Tiles"), 1, 1, 0, 1},
    {"15", QT_TRANSLATE_NOOP("LevelTable", "Hard Hex Tiles"), 2, 1, 0, 1},
    {"16", QT_TRANSLATE_NOOP("LevelTable", "Hard Tri Image"), 0, 1, 7, 1},
    {"17", QT_TRANSLATE_NOOP("LevelTable", "Hard Square Image"), 1, 1, 1, 1},
    {"18", QT_TRANSLATE_NOOP("LevelTable", "Hard Hex Image"), 2, 1, 8, 1},
    {"19", QT_TRANSLATE_NOOP("LevelTable", "Insane Tri Tiles"), 0, 0, 0, 1},
    {"20", QT_TRANSLATE_NOOP("LevelTable", "Insane Square Tiles"), 1, 0, 0, 1},
    {"21", QT_TRANSLATE_NOOP("LevelTable", "Insane Hex Tiles"), 2, 0, 0, 1},
    {"22", QT_TRANSLATE_NOOP("LevelTable", "Insane Tri Image"), 0, 0, 2, 1},
    {"23", QT_TRANSLATE_NOOP("LevelTable", "Insane Square Image"), 1, 0, 3, 1},
    {"24", QT_TRANSLATE_NOOP("LevelTable", "Insane Hex Image"), 2, 0, 4, 3},
    {nullptr, nullptr, 0, 0, 0, 0},
}};

namespace {
// Rows: tile size Small .. Extra Large; columns: triangle, square, hexagon.
constexpr int kGridParameters[4][3] = {
    {23, 14, 10},
    {15, 12, 5},
    {13, 8, 4},
    {7, 6, 3},
};
} // namespace

int gridParameter(int shape, int tileSize) {
    // These bounds match the columns and rows of kGridParameters and must change with them. No
    // cell of that array is 0, so 0 cannot be mistaken for a real parameter.
    if (shape < 0 || shape > 2 || tileSize < 0 || tileSize > 3)
        return 0;
    // Size picks the row and shape the column, the reverse of the argument order: shape 2 at size
    // 1 gives 5.
    return kGridParameters[tileSize][shape];
}
