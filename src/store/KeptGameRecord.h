#pragma once
// The game in play as it is kept on disk after every change, so that a game
// ended by a crash, a kill or a logout can go on at the next start. It lives
// beside the saved game under names of its own and never touches it.
#include <string>
#include <vector>

struct KeptGameRecord {
    bool table = true; // the level table; false: one custom level
    int level = 0;     // index in the table (0 for the custom level)
    // The level's set-up: what the custom level is, and for a table level a
    // check that the table still holds the same board.
    int shape = 0;
    int tileSize = 0;
    int background = 0;
    std::vector<int> layout; // the tile of every cell, row 0 first; empty: the level afresh
    int played = 0;          // seconds
    int moves = 0;
    std::string history;  // "c,r,a;c,r,a", the path from the scrambled start
    std::string scramble; // the moves that made the scrambled start from home
    bool assisted = false;
    // A custom level on the player's own picture: the picture's id; empty otherwise.
    std::string pictureId;
    int day = 0; // the date (yyyymmdd) of a puzzle of the day; 0 for any other game
    // The game code of the level's scramble ("1EMS-1TVS-MAZ4"); empty when it has none.
    std::string code;

    bool operator==(const KeptGameRecord&) const = default;
};
