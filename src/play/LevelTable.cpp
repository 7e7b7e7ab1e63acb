#include "play/LevelTable.h"

const std::array<LevelEntry, kLevelCount + 1> levelTable = {{
    {"1", "Easy Tri Tiles", 0, 3, 0, 1},
    {"2", "Easy Square Tiles", 1, 3, 0, 1},
    {"3", "Easy Hex Tiles", 2, 3, 0, 1},
    {"4", "Easy Tri Image", 0, 3, 8, 1},
    {"5", "Easy Square Image", 1, 3, 2, 1},
    {"6", "Easy Hex Image", 2, 3, 3, 1},
    {"7", "Med Tri Tiles", 0, 2, 0, 1},
    {"8", "Med Square Tiles", 1, 2, 0, 1},
    {"9", "Med HexTiles", 2, 2, 0, 1},
    {"10", "Med Tri Image", 0, 2, 4, 1},
    {"11", "Med Square Image", 1, 2, 5, 1},
    {"12", "Med Hex Image", 2, 2, 6, 1},
    {"13", "Hard Tri Tiles", 0, 1, 0, 1},
    {"14", "Hard Square Tiles", 1, 1, 0, 1},
    {"15", "Hard Hex Tiles", 2, 1, 0, 1},
    {"16", "Hard Tri Image", 0, 1, 7, 1},
    {"17", "Hard Square Image", 1, 1, 1, 1},
    {"18", "Hard Hex Image", 2, 1, 8, 1},
    {"19", "Insane Tri Tiles", 0, 0, 0, 1},
    {"20", "Insane Square Tiles", 1, 0, 0, 1},
    {"21", "Insane Hex Tiles", 2, 0, 0, 1},
    {"22", "Insane Tri Image", 0, 0, 2, 1},
    {"23", "Insane Square Image", 1, 0, 3, 1},
    {"24", "Insane Hex Image", 2, 0, 4, 3},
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
    if (shape < 0 || shape > 2 || tileSize < 0 || tileSize > 3)
        return 0;
    return kGridParameters[tileSize][shape];
}
