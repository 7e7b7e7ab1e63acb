#pragma once
// One level as it is asked for: its board (shape, tile size, one of our
// backgrounds or a picture of the player's own) and its scramble (a game
// code's count and seed, or the options' count), with the date of a puzzle of
// the day. PLAY LEVEL, a game code, the day's puzzle, a kept game and a record
// all describe a level so, and validate() is the one check of it.
#include "play/LevelTable.h"

#include <cstdint>
#include <optional>
#include <string>

struct LevelSpec {
    static constexpr int kShapeCount = 3;         // triangle, square, hexagon
    static constexpr int kTileSizeCount = 4;      // Small .. Extra Large
    static constexpr int kOurBackgroundCount = 9; // the colours, then our eight pictures
    static constexpr int kMinScrambleCount = 1;
    static constexpr int kMaxScrambleCount = 100;
    static constexpr std::uint32_t kSeedLimit = 0x7fffffffu; // the generator's modulus
    static constexpr size_t kPictureIdLength = 16;

    enum class Problem { None, Shape, TileSize, Background, PictureId, ScrambleCount, Seed, Day };

    int shape = 0;           // 0 triangle, 1 square, 2 hexagon
    int tileSize = 0;        // 0 Small .. 3 Extra Large
    int background = 0;      // 0 coloured pattern, 1..8 our pictures, kOwnPictureBackground
    std::string pictureId{}; // with kOwnPictureBackground: which of the player's pictures
    // A game code's scramble; none: the options' count and a seed of the moment.
    std::optional<std::uint32_t> seed{};
    int scrambleCount = 0; // with a seed: its number of moves
    int day = 0;           // yyyymmdd of a puzzle of the day; 0 for any other level

    bool operator==(const LevelSpec&) const = default;

    // The first thing that makes this no level of ours; None for a level.
    Problem validate() const;
    bool isValid() const { return validate() == Problem::None; }
    bool hasOwnPicture() const { return background == kOwnPictureBackground; }

    // The custom level's entry with this board.
    LevelEntry entry() const;
    // The board of an entry, with no scramble of its own.
    static LevelSpec of(const LevelEntry& entry);
    // Sixteen lower-case hexadecimal digits: the only picture ids that become file names.
    static bool isPictureId(const std::string& text);
    // A real date, as yyyymmdd.
    static bool isDate(int yyyymmdd);
};
