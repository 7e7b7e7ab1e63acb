#pragma once
// Reads and writes the kept game in a settings group of its own ("KeptGame"),
// through the checked write of the settings file: a write that fails or is
// cut short leaves the file as it was. A record is read whole or not at all:
// one whose check does not match (damaged, cut short, written in parts), of a
// later format, or larger than any real game is no record.
//
// New values may be added to the group by later versions: the check covers
// every value in it, and a reader ignores the names it does not know. A value
// an older reader must not ignore comes with a higher Format.
#include "store/KeptGameRecord.h"

#include <QString>
#include <optional>

class QSettings;

class KeptGameStore {
  public:
    static constexpr int kFormat = 1;
    // Longer values belong to no real game.
    static constexpr int kMaxLayoutChars = 64 * 1024;
    static constexpr int kMaxMovesChars = 2 * 1024 * 1024;

    // settingsFile: the settings file (Settings::filePath()); empty for the
    // registry key where the system keeps settings there.
    explicit KeptGameStore(QString settingsFile) : settingsFile_(std::move(settingsFile)) {}
    // The store of a copy that does not own the kept game: it reads nothing,
    // and its writes and clears leave the disk alone.
    static KeptGameStore notOwned() { return KeptGameStore(); }

    std::optional<KeptGameRecord> read() const;
    bool write(const KeptGameRecord& record) const; // false when the file was not replaced
    bool clear() const;
    // Whether a record is there at all, good or not.
    bool present() const;

    // The group's values, for the store and its tests.
    static void writeTo(QSettings& store, const KeptGameRecord& record);
    static std::optional<KeptGameRecord> readFrom(QSettings& store);
    static void removeFrom(QSettings& store);

  private:
    KeptGameStore() : owned_(false) {}
    bool change(void (*apply)(QSettings&, const KeptGameRecord*),
                const KeptGameRecord* record) const;

    QString settingsFile_;
    bool owned_ = true;
};
