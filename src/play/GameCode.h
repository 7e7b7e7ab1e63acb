#pragma once
// A short code that names one scramble: shape, tile size, background, the
// number of scramble moves and the generator's seed, with a version and a
// check. "1EMS-1TVS-MAZ4": twelve letters and digits a player can read out
// (no I, L, O or U; those typed are read as 1, 1, 0 or refused). The same code
// makes the same board anywhere, and a code of version 1 stays readable.
#include "play/LevelSpec.h"

#include <cstdint>
#include <optional>
#include <string>

class Level;
struct GameCodeReading;

struct GameCode {
    static constexpr int kVersion = 1;
    static constexpr int kLength = 12; // letters and digits, without the dashes

    int shape = 0;          // 0 triangle, 1 square, 2 hexagon
    int tileSize = 0;       // 0 Small .. 3 Extra Large
    int background = 0;     // 0 coloured pattern, 1..8 our pictures
    int scrambleCount = 1;  // 1..100 moves, as the options allow
    std::uint32_t seed = 1; // the generator's state, 1 .. 2^31 - 2

    bool operator==(const GameCode&) const = default;

    // "1EMS-1TVS-MAZ4"
    std::string text() const;

    using Reading = GameCodeReading;
    // Case, spaces and dashes do not matter (typed as UTF-8, so that the dashes
    // and spaces a copy may give count as such). The screens word a refusal.
    static Reading read(const std::string& typed);

    // The code of a level scrambled here on one of our backgrounds; none for
    // a resumed level or a picture of the player's own.
    static std::optional<GameCode> ofLevel(const Level& level);
    // The custom level the code plays (a puzzle of the day with its date).
    LevelSpec plan(int day = 0) const;
    // The code of a level scrambled by a code's seed on one of our backgrounds; none otherwise.
    static std::optional<GameCode> of(const LevelSpec& plan);
    LevelEntry entry() const { return plan().entry(); }
    bool isValid() const;
};

// A code, or why there is none, with what the reason needs to be worded for
// what was typed.
struct GameCodeReading {
    enum class Refusal {
        None,      // a code
        Empty,     // nothing but dashes and spaces
        LetterU,   // a U, which codes leave out
        Character, // something that is no letter or digit: character
        Version,   // a version this game does not read: version
        Length,    // not kLength letters and digits: length (past kLength: more than a code has)
        Mistyped,  // the check or a field does not hold
    };
    std::optional<GameCode> code;
    Refusal refusal = Refusal::None;
    int version = 0;
    int length = 0;
    // The character refused, when it can be shown on one line; empty otherwise.
    std::string character;
};
