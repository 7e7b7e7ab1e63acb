#pragma once
// What the player reads when a typed game code is refused, on the command
// line and in PLAY LEVEL alike: one sentence, worded for what was typed.
#include "play/GameCode.h"

#include <string>

class GameCodeWords {
  public:
    // The sentence for a reading that found no code (UTF-8); empty for a code.
    static std::string refusal(const GameCode::Reading& reading);
};
