#include "dialogs/LevelNames.h"

#include "app/PictureLibrary.h"
#include "dialogs/CustomChoiceNames.h"
#include "play/DayPuzzle.h"
#include "play/LevelTable.h"
#include "play/RecordKey.h"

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
    const std::optional<RecordKey> parts = RecordKey::read(key);
    return parts ? of(*parts) : QString();
}

QString LevelNames::of(const RecordKey& key) const {
    switch (key.kind) {
    case RecordKey::Kind::TableLevel:
        return QString::fromLatin1(levelTable[size_t(key.level)].label) + "  " +
               QString::fromLatin1(levelTable[size_t(key.level)].name);
    case RecordKey::Kind::DayPuzzle:
        return QStringLiteral("Puzzle of the day");
    case RecordKey::Kind::Custom:
        return QStringLiteral("Custom: %1, %2, %3")
            .arg(kShapeNames[size_t(key.shape)], kBackgroundNames[size_t(key.background)],
                 kTileSizeNames[size_t(key.tileSize)]);
    case RecordKey::Kind::Picture:
        return pictureName(key);
    }
    return {};
}

QString LevelNames::pictureName(const RecordKey& key) const {
    const QString id = QString::fromStdString(key.pictureId);
    const QString name = library_.nameOf(id);
    return QStringLiteral("Your picture: %1, %2, %3")
        .arg(name.isEmpty() ? id : shortened(name), kShapeNames[size_t(key.shape)],
             kTileSizeNames[size_t(key.tileSize)]);
}
