#include "dialogs/LevelNames.h"

#include "app/PictureLibrary.h"
#include "dialogs/CustomChoiceNames.h"
#include "play/DayPuzzle.h"
#include "play/LevelTable.h"
#include "play/Records.h"

#include <cstdio>

namespace {
// A camera's long file name is shortened in the middle.
constexpr int kLongestName = 24;

QString shortened(const QString& name) {
    if (name.size() <= kLongestName)
        return name;
    return name.left(kLongestName / 2 - 1) + QChar(0x2026) + name.right(kLongestName / 2);
}
} // namespace

QString LevelNames::of(const std::string& key) const {
    if (const auto level = tableLevelOf(key))
        return QString::fromLatin1(levelTable[size_t(*level)].label) + "  " +
               QString::fromLatin1(levelTable[size_t(*level)].name);
    if (key == DayPuzzle::kRecordsKey)
        return QStringLiteral("Puzzle of the day");
    if (const auto custom = customLevelOf(key))
        return QStringLiteral("Custom: %1, %2, %3")
            .arg(kShapeNames[size_t(custom->shape)], kBackgroundNames[size_t(custom->background)],
                 kTileSizeNames[size_t(custom->size)]);
    if (const auto picture = pictureLevelOf(key))
        return pictureName(*picture);
    return {};
}

QString LevelNames::pictureName(const PictureLevel& level) const {
    const QString name = library_.nameOf(level.id);
    return QStringLiteral("Your picture: %1, %2, %3")
        .arg(name.isEmpty() ? level.id : shortened(name), kShapeNames[size_t(level.shape)],
             kTileSizeNames[size_t(level.size)]);
}

std::optional<int> LevelNames::tableLevelOf(const std::string& key) {
    for (int i = 0; i < kLevelCount; ++i)
        if (Records::levelKey(i) == key)
            return i;
    return std::nullopt;
}

// Only the spelling the records make counts: no sign, no leading zero, nothing after.
std::optional<LevelNames::CustomLevel> LevelNames::customLevelOf(const std::string& key) {
    CustomLevel level{-1, -1, -1};
    if (std::sscanf(key.c_str(), "Custom-s%d-b%d-z%d", &level.shape, &level.background,
                    &level.size) != 3 ||
        level.shape < 0 || level.shape > 2 || level.background < 0 || level.background > 8 ||
        level.size < 0 || level.size > 3)
        return std::nullopt;
    const LevelEntry entry{"--", "", level.shape, level.size, level.background, 0};
    if (Records::customKey(entry) != key)
        return std::nullopt;
    return level;
}

std::optional<LevelNames::PictureLevel> LevelNames::pictureLevelOf(const std::string& key) {
    char id[17] = {};
    int shape = -1;
    int size = -1;
    if (std::sscanf(key.c_str(), "Picture-%16[0-9a-f]-s%d-z%d", id, &shape, &size) != 3 ||
        shape < 0 || shape > 2 || size < 0 || size > 3 ||
        Records::pictureKey({"--", "", shape, size, 0, 0}, id) != key ||
        !PictureLibrary::isId(QString::fromLatin1(id)))
        return std::nullopt;
    return PictureLevel{QString::fromLatin1(id), shape, size};
}
