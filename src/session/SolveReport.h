#pragma once
// What a solve came to, in numbers: the records it set or could not set, and
// for the completion picture's last line the days in a row of the day's
// puzzle and the level's code. The screen words it.
#include <optional>
#include <string>

struct SolveReport {
    bool helped = false;
    std::optional<int> bestSeconds;
    std::optional<int> fewestMoves;
    bool newBestTime = false;
    bool newFewestMoves = false;
    bool dayPuzzle = false;
    int daysInRow = 0;
    std::string code; // empty when the level has none
};
