#pragma once
// What the session reads and writes of the player's own game: the options'
// scramble counts, read as each level starts, and the saved game LOAD GAME
// goes on with.
#include "play/LevelRun.h"

class GameShelf {
  public:
    virtual ~GameShelf() = default;
    virtual ScrambleCounts scrambleCounts() const = 0;
    // False when the saved game was not written. May throw std::bad_alloc.
    virtual bool save(const SavedPosition& saved) = 0;
};
