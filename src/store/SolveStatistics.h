#pragma once
// The figures of one level from the history: games played, solved, solved
// without help, the best and median time and the fewest moves of the solves
// without help (as the records count them), and every solve in order for the chart.
#include "store/SolveHistory.h"

#include <functional>
#include <optional>
#include <vector>

struct SolveStatistics {
    struct Point {
        int seconds = 0;
        int moves = 0;
        bool helped = false;
        int date = 0;
    };
    int played = 0;
    int solved = 0;
    int unaided = 0;
    std::optional<int> bestSeconds;
    std::optional<int> medianSeconds; // the lower middle of an even count
    std::optional<int> fewestMoves;
    std::vector<Point> solves; // oldest first
    int bestTimeIndex = -1;    // in solves; the first solve that set it
    int fewestMovesIndex = -1;

    // The figures of the entries whose key passes the test.
    static SolveStatistics of(const std::vector<SolveEntry>& entries,
                              const std::function<bool(const std::string&)>& isLevel);
};
