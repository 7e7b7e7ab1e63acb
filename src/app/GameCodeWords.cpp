#include "app/GameCodeWords.h"

std::string GameCodeWords::refusal(const GameCode::Reading& reading) {
    using Refusal = GameCode::Reading::Refusal;
    const std::string only = "A game code has only the letters A to Z and the digits 0 to 9";
    switch (reading.refusal) {
    case Refusal::None:
        return {};
    case Refusal::Empty:
        return "No game code was given.";
    case Refusal::LetterU:
        return "A game code never has the letter U.";
    case Refusal::Character:
        return reading.character.empty() ? only + "."
                                         : only + ", never '" + reading.character + "'.";
    case Refusal::Version:
        return "This game code is of version " + std::to_string(reading.version) +
               ", which this zelvo does not know (it reads version " +
               std::to_string(GameCode::kVersion) + ").";
    case Refusal::Length:
        return "A game code has " + std::to_string(GameCode::kLength) +
               " letters and digits; this one has " +
               (reading.length > GameCode::kLength ? "more" : std::to_string(reading.length)) + ".";
    case Refusal::Mistyped:
        return "This game code has a mistyped letter or digit.";
    }
    return {};
}
