/*
 * Makes one pass over the history in which each test lets fewer entries through: a game given up
 * counts only as played, a helped solve also gets a chart point, and an unaided one alone reaches
 * the times and records.
 */
#include "store/SolveStatistics.h"

#include <algorithm>

SolveStatistics SolveStatistics::of(const std::vector<SolveEntry>& entries,
                                    const std::function<bool(const std::string&)>& isLevel) {
    SolveStatistics figures;
    std::vector<int> times;
    for (const SolveEntry& entry : entries) {
        if (!isLevel(entry.key))
            continue;
        ++figures.played;
        if (!entry.isSolve())
            continue;
        ++figures.solved;
        const bool helped = entry.outcome == SolveEntry::Outcome::Helped;
        const int index = int(figures.solves.size());
        figures.solves.push_back({entry.seconds, entry.moves, helped, entry.date});
        if (helped)
            continue;
        ++figures.unaided;
        times.push_back(entry.seconds);
        if (!figures.bestSeconds || entry.seconds < *figures.bestSeconds) {
            figures.bestSeconds = entry.seconds;
            figures.bestTimeIndex = index;
        }
        if (!figures.fewestMoves || entry.moves < *figures.fewestMoves) {
            figures.fewestMoves = entry.moves;
            figures.fewestMovesIndex = index;
        }
    }
    if (!times.empty()) {
        // Four times give index (4 - 1) / 2 = 1, the second smallest. nth_element reorders times,
        // so the median has its own list and solves stays in order.
        const auto middle = times.begin() + std::ptrdiff_t((times.size() - 1) / 2);
        std::nth_element(times.begin(), middle, times.end());
        figures.medianSeconds = *middle;
    }
    return figures;
}
