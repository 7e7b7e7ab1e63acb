/*
 * Checks a level description and converts it to and from a table entry. validate() reports the
 * first failing field only, in the order it tests them. entry() and of() carry just shape, tile
 * size and background, so a round trip drops the picture id, seed, scramble count and day.
 */
#include "play/LevelSpec.h"

#include <QDate>

#include <algorithm>

LevelSpec::Problem LevelSpec::validate() const {
    if (shape < 0 || shape >= kShapeCount)
        return Problem::Shape;
    if (tileSize < 0 || tileSize >= kTileSizeCount)
        return Problem::TileSize;
    // 0 to 8 pass as our own, 9 passes because hasOwnPicture() is true for it, and 10 fails.
    if (background < 0 || (background >= kOurBackgroundCount && !hasOwnPicture()))
        return Problem::Background;
    if (hasOwnPicture() && !isPictureId(pictureId))
        return Problem::PictureId;
    if (seed && (scrambleCount < kMinScrambleCount || scrambleCount > kMaxScrambleCount))
        return Problem::ScrambleCount;
    if (seed && (*seed < 1 || *seed >= kSeedLimit))
        return Problem::Seed;
    if (day != 0 && !isDate(day))
        return Problem::Day;
    return Problem::None;
}

LevelEntry LevelSpec::entry() const {
    LevelEntry custom = customTable[0];
    custom.shape = shape;
    custom.tileSize = tileSize;
    custom.background = background;
    return custom;
}

LevelSpec LevelSpec::of(const LevelEntry& entry) {
    LevelSpec plan;
    plan.shape = entry.shape;
    plan.tileSize = entry.tileSize;
    plan.background = entry.background;
    return plan;
}

bool LevelSpec::isPictureId(const std::string& text) {
    return text.size() == kPictureIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool LevelSpec::isDate(int yyyymmdd) {
    // 20240229 splits into 2024, 2 and 29; 20230229 splits the same way but is no valid QDate.
    return yyyymmdd > 0 && QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100).isValid();
}
