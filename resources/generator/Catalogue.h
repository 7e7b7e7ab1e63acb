#pragma once
// Every resource the game asks for, by type name and number, with its pixel
// size and what paints it. The generator writes exactly these files and the
// tests check that each one reaches the executable as listed here.
#include "puzzle/TileShape.h"

#include <array>
#include <string_view>
#include <vector>

enum class ArtKind {
    Screen,     // JPEG: a whole screen, 537 x 474
    Board,      // JPEG: a board picture, 336 x 336
    MenuButton, // TIFF with soft alpha
    Arrow,      // TIFF with soft alpha
    Toolbar,    // GIF, 256 colours, entry 255 transparent
    Notice,     // GIF, 256 colours, entry 255 transparent
    Overlay,    // GIF, two colours, entry 1 transparent
    Mask,       // 1-bit bitmap
    Piece,      // 24-bit bitmap, key green outside the shape
    Sound,      // WAVE
    Icon,       // icon group
};

struct CatalogueEntry {
    std::string_view type; // "JPEG", "TIFF", "GIF", "BITMAP", "WAVE" or "ICON"
    int number = 0;
    int width = 0; // pixels; 0 for sounds and the icon group
    int height = 0;
    ArtKind kind = ArtKind::Screen;
    int shape = -1;    // TileShapeKind code of overlays, masks and pieces
    int tileSize = -1; // 0 Small to 3 Extra Large
    int colour = -1;   // pieces: 0 red, 1 green, 2 magenta, 3 blue, 4 yellow
    bool downward = false;
    int bytes = 0;       // the exact file size where the format fixes it (bitmaps, sounds)
    bool marked = false; // pieces that carry their colour's symbol
};

namespace CatalogueData {

constexpr int kShapeTriangle = 0;
constexpr int kShapeSquare = 1;
constexpr int kShapeHexagon = 2;

// Edge of the square box of a tile, by shape code and tile size.
inline int tilePixels(int shape, int size) {
    return TileShape::boxEdge(TileShapeKind(shape), size);
}
constexpr std::array<int, 3> kOverlayBase{210, 214, 218};
constexpr std::array<int, 3> kMaskBase{222, 226, 230};
constexpr int kUpTrianglePieceBase = 133;
constexpr int kSquarePieceBase = 153;
constexpr int kHexagonPieceBase = 173;
constexpr int kDownTrianglePieceBase = 234;
// The same pieces with their colour's symbol, numbered the same way from these bases.
constexpr int kMarkedUpTrianglePieceBase = 400;
constexpr int kMarkedSquarePieceBase = 420;
constexpr int kMarkedHexagonPieceBase = 440;
constexpr int kMarkedDownTrianglePieceBase = 460;
constexpr int kColours = 5;

struct Sized {
    int number;
    int width;
    int height;
};

constexpr std::array<Sized, 4> kScreens{{{278, 537, 474},   // game screen background
                                         {279, 537, 474},   // opening picture
                                         {280, 537, 474},   // main menu background
                                         {299, 537, 474}}}; // help picture
constexpr int kFirstBoard = 291; // board picture of background code b is 290 + b
constexpr int kBoardCount = 8;
constexpr int kBoardPixels = 336;

// Arrows by direction 0 to 7; square/hexagon boards from 194, triangle boards from 202.
constexpr std::array<std::array<int, 2>, 8> kArrowPixels{
    {{17, 31}, {26, 27}, {31, 17}, {26, 26}, {18, 31}, {26, 26}, {32, 18}, {26, 26}}};
constexpr int kSquareArrowBase = 194;
constexpr int kTriangleArrowBase = 202;

constexpr std::array<Sized, 21> kMenuButtons{{
    {282, 165, 185},
    {283, 165, 185},
    {284, 165, 185}, // PLAY GAME
    {285, 165, 185},
    {286, 165, 185},
    {287, 165, 185}, // PLAY LEVEL
    {288, 165, 185},
    {289, 165, 185},
    {290, 165, 185}, // LOAD GAME
    {306, 104, 117},
    {307, 104, 117},
    {308, 104, 117}, // update
    {313, 76, 78},
    {314, 76, 78},
    {315, 76, 78}, // quit
    {366, 104, 117},
    {367, 104, 117},
    {368, 104, 117}, // records
    {369, 104, 117},
    {370, 104, 117},
    {371, 104, 117}, // puzzle of the day
}};

constexpr std::array<Sized, 33> kToolbar{{
    {255, 29, 29}, {272, 29, 29}, {271, 29, 29}, // sound on
    {256, 29, 29}, {257, 29, 29}, {258, 29, 29}, // help
    {259, 29, 29}, {260, 29, 29}, {261, 29, 29}, // sound off
    {262, 29, 29}, {263, 29, 29}, {264, 29, 29}, // options
    {265, 43, 43}, {266, 43, 43}, {267, 43, 43}, // pause
    {268, 31, 31}, {269, 31, 31}, {270, 31, 31}, // leave
    {316, 29, 29}, {317, 29, 29}, {318, 29, 29}, // undo
    {319, 29, 29}, {320, 29, 29}, {321, 29, 29}, // redo
    {360, 29, 29}, {361, 29, 29}, {362, 29, 29}, // hint
    {363, 29, 29}, {364, 29, 29}, {365, 29, 29}, // solution
    {372, 29, 29}, {373, 29, 29}, {374, 29, 29}, // restart
}};

constexpr std::array<Sized, 5> kNotices{{{300, 226, 72},   // paused
                                         {301, 300, 160},  // done, back to the start screen
                                         {302, 300, 160},  // done, on to the next level
                                         {304, 300, 160},  // every level beaten
                                         {305, 262, 81}}}; // click to start

struct Sound {
    int number;
    int bytes; // 44-byte header plus 4 bytes per stereo frame
};
constexpr std::array<Sound, 3> kSounds{{{273, 373292},  // level start, 2.12 s
                                        {274, 32300},   // click, 0.18 s
                                        {275, 69164}}}; // released line, 0.39 s
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBitsPerSample = 16;
constexpr int kWaveHeaderBytes = 44;

constexpr int kIconGroup = 107;
struct IconImage {
    int size;
    int bitsPerPixel;
};
constexpr std::array<IconImage, 12> kIconImages{{{48, 8},
                                                 {32, 8},
                                                 {24, 8},
                                                 {16, 8},
                                                 {128, 32},
                                                 {96, 32},
                                                 {72, 32},
                                                 {64, 32},
                                                 {48, 32},
                                                 {32, 32},
                                                 {24, 32},
                                                 {16, 32}}};

// Carried for completeness; nothing in the game reads them.
struct StringEntry {
    int number;
    std::string_view text;
};
constexpr std::array<StringEntry, 2> kStrings{{{103, "Zelvo"}, {104, "ZELVO"}}};
struct Accelerator {
    char key;
    bool alt;
    int command;
};
constexpr int kAcceleratorTable = 109;
constexpr std::array<Accelerator, 2> kAccelerators{{{'?', true, 104}, {'/', true, 104}}};
struct VersionString {
    std::string_view key;
    std::string_view value;
};
constexpr std::array<int, 4> kFileVersion{1, 0, 0, 1};
constexpr std::array<VersionString, 7> kVersionStrings{{{"CompanyName", "Vantrope"},
                                                        {"FileDescription", "zelvo"},
                                                        {"FileVersion", "1, 0, 0, 1"},
                                                        {"InternalName", "zelvo"},
                                                        {"OriginalFilename", "zelvo.exe"},
                                                        {"ProductName", "zelvo"},
                                                        {"ProductVersion", "1, 0, 0, 1"}}};

constexpr int dibRowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}
constexpr int kDibHeaderBytes = 40;
constexpr int monochromeDibBytes(int edge) {
    return kDibHeaderBytes + 2 * 4 + dibRowBytes(edge, 1) * edge;
}
constexpr int trueColourDibBytes(int edge) {
    return kDibHeaderBytes + dibRowBytes(edge, 24) * edge;
}

} // namespace CatalogueData

// The whole catalogue, in a fixed order.
inline const std::vector<CatalogueEntry>& catalogue() {
    using namespace CatalogueData;
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list;
        for (const Sized& s : kScreens)
            list.push_back({"JPEG", s.number, s.width, s.height, ArtKind::Screen});
        for (int i = 0; i < kBoardCount; ++i)
            list.push_back({"JPEG", kFirstBoard + i, kBoardPixels, kBoardPixels, ArtKind::Board});
        for (int base : {kSquareArrowBase, kTriangleArrowBase})
            for (int d = 0; d < 8; ++d)
                list.push_back(
                    {"TIFF", base + d, kArrowPixels[d][0], kArrowPixels[d][1], ArtKind::Arrow});
        for (const Sized& s : kMenuButtons)
            list.push_back({"TIFF", s.number, s.width, s.height, ArtKind::MenuButton});
        for (const Sized& s : kToolbar)
            list.push_back({"GIF", s.number, s.width, s.height, ArtKind::Toolbar});
        for (const Sized& s : kNotices)
            list.push_back({"GIF", s.number, s.width, s.height, ArtKind::Notice});
        for (int shape = 0; shape < 3; ++shape)
            for (int size = 0; size < 4; ++size) {
                const int edge = tilePixels(shape, size);
                list.push_back(
                    {"GIF", kOverlayBase[shape] + size, edge, edge, ArtKind::Overlay, shape, size});
                list.push_back({"BITMAP", kMaskBase[shape] + size, edge, edge, ArtKind::Mask, shape,
                                size, -1, false, monochromeDibBytes(edge)});
            }
        struct PieceGroup {
            int base;
            int shape;
            bool downward;
            bool marked;
        };
        constexpr std::array<PieceGroup, 8> groups{
            {{kUpTrianglePieceBase, kShapeTriangle, false, false},
             {kSquarePieceBase, kShapeSquare, false, false},
             {kHexagonPieceBase, kShapeHexagon, false, false},
             {kDownTrianglePieceBase, kShapeTriangle, true, false},
             {kMarkedUpTrianglePieceBase, kShapeTriangle, false, true},
             {kMarkedSquarePieceBase, kShapeSquare, false, true},
             {kMarkedHexagonPieceBase, kShapeHexagon, false, true},
             {kMarkedDownTrianglePieceBase, kShapeTriangle, true, true}}};
        for (const PieceGroup& g : groups)
            for (int size = 0; size < 4; ++size)
                for (int colour = 0; colour < kColours; ++colour) {
                    const int edge = tilePixels(g.shape, size);
                    list.push_back({"BITMAP", g.base + size + 4 * colour, edge, edge,
                                    ArtKind::Piece, g.shape, size, colour, g.downward,
                                    trueColourDibBytes(edge), g.marked});
                }
        for (const Sound& s : kSounds)
            list.push_back({"WAVE", s.number, 0, 0, ArtKind::Sound, -1, -1, -1, false, s.bytes});
        list.push_back({"ICON", kIconGroup, 0, 0, ArtKind::Icon});
        return list;
    }();
    return entries;
}

// The pictures with words in them: each language has its own of these.
constexpr bool carriesWords(const CatalogueEntry& entry) {
    return entry.kind == ArtKind::Screen || entry.kind == ArtKind::MenuButton ||
           entry.kind == ArtKind::Notice;
}

// The file name extension of a type, as the generator writes it.
constexpr std::string_view extensionOf(std::string_view type) {
    if (type == "JPEG")
        return "jpg";
    if (type == "TIFF")
        return "tif";
    if (type == "GIF")
        return "gif";
    if (type == "BITMAP")
        return "dib";
    if (type == "WAVE")
        return "wav";
    if (type == "ICON")
        return "ico";
    return "bin";
}
