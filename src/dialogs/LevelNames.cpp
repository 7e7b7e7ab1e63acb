#include "dialogs/LevelNames.h"

#include "app/PictureLibrary.h"
#include "dialogs/CustomChoiceNames.h"
#include "play/DayPuzzle.h"
#include "play/LevelTable.h"
#include "play/RecordKey.h"

#include <QCoreApplication>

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
        //: A level's number, two spaces, its name: "12  Med Square Image".
        return tr("%1  %2").arg(QString::fromUtf8(levelTable[size_t(key.level)].label),
                                levelName(levelTable[size_t(key.level)].name));
    case RecordKey::Kind::DayPuzzle:
        return tr("Puzzle of the day");
    case RecordKey::Kind::Custom:
        //: A custom level: its tile shape, background and tile size.
        return tr("Custom: %1, %2, %3")
            .arg(choiceName(kShapeNames[size_t(key.shape)]),
                 choiceName(kBackgroundNames[size_t(key.background)]),
                 choiceName(kTileSizeNames[size_t(key.tileSize)]));
    case RecordKey::Kind::Picture:
        return pictureName(key);
    }
    return {};
}

QString LevelNames::pictureName(const RecordKey& key) const {
    const QString id = QString::fromStdString(key.pictureId);
    const QString name = library_.nameOf(id);
    //: A level of the player's own picture: its file name, tile shape and tile size.
    return tr("Your picture: %1, %2, %3")
        .arg(name.isEmpty() ? id : shortened(name), choiceName(kShapeNames[size_t(key.shape)]),
             choiceName(kTileSizeNames[size_t(key.tileSize)]));
}

QString LevelNames::levelName(const char* name) {
    return QCoreApplication::translate("LevelTable", name);
}

QString LevelNames::choiceName(const char* name) {
    return QCoreApplication::translate("CustomChoiceNames", name);
}
