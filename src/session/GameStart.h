#pragma once
// What the menus ask the game screen to start: the level table from its first
// level or from the saved game, one level (PLAY LEVEL, a game code, the day's
// puzzle, a picture of the player's own), or the kept game to go on with.
// A value, handed to the game screen by whoever made the screens.
#include "play/LevelSpec.h"
#include "store/KeptGameRecord.h"

#include <functional>

struct GameStart {
    enum class Kind { Table, SavedGame, Level, KeptGame };

    Kind kind = Kind::Table;
    LevelSpec level{};     // Kind::Level
    KeptGameRecord kept{}; // Kind::KeptGame

    static GameStart table() { return {}; }
    static GameStart savedGame() { return {Kind::SavedGame}; }
    static GameStart of(LevelSpec level) { return {Kind::Level, std::move(level)}; }
    static GameStart keptGame(KeptGameRecord record) {
        return {Kind::KeptGame, {}, std::move(record)};
    }
};

// Hands a start to the game screen, which begins it when it next shows.
using GameStarter = std::function<void(GameStart)>;
