#pragma once

#include <array>

// What the player reads for a custom level's choices, indexed by their stored codes.
inline constexpr std::array<const char*, 3> kShapeNames = {"Triangle", "Square", "Hexagon"};
inline constexpr std::array<const char*, 4> kTileSizeNames = {"Small", "Medium", "Large",
                                                              "Extra Large"};
inline constexpr std::array<const char*, 9> kBackgroundNames = {
    "Colored", "Portal",    "Forest Floor", "Hoover Dam", "Sidewalk",
    "Ruins",   "Waterfall", "Dragon",       "Swirl"};
