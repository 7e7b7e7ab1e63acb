/*
 * Stores one KeptGameRecord as text values in a settings group, sealed with a hash over them, and
 * gives it back only when the hash, the format and the values' limits hold. Writing and clearing
 * go through change, which uses CheckedIniWrite for a file and the registry for an empty path;
 * reading chooses by the same path. Without owned_, reads find nothing and changes are not made. A
 * new value has to be added to both writeTo and recordIn, or it is lost on reading.
 */
#include "store/KeptGameStore.h"

#include "store/CheckedIniWrite.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <charconv>

namespace {

const QString kGroup = QStringLiteral("KeptGame");
const QString kCheck = QStringLiteral("Check");

// Takes the text whole or not at all: "12" gives 12, while "12x", " 12", "+12", an empty text and
// a number too big for int give none. A minus sign passes, so callers that need zero or more test
// for it.
std::optional<int> wholeNumber(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    int value = 0;
    const char* end = bytes.constData() + bytes.size();
    const auto [last, error] = std::from_chars(bytes.constData(), end, value);
    if (error != std::errc() || last != end || bytes.isEmpty())
        return std::nullopt;
    return value;
}

QString joinLayout(const std::vector<int>& layout) {
    QStringList parts;
    parts.reserve(qsizetype(layout.size()));
    for (const int cell : layout)
        parts << QString::number(cell);
    return parts.join(u';');
}

// Empty text is a valid empty layout, the level afresh, and has to be told from a bad one: "3;0;5"
// gives three tiles, while "3;;5" is refused for its empty middle part.
std::optional<std::vector<int>> splitLayout(const QString& text) {
    std::vector<int> layout;
    if (text.isEmpty())
        return layout;
    for (const QString& part : text.split(u';')) {
        const auto cell = wholeNumber(part);
        if (!cell)
            return std::nullopt;
        layout.push_back(*cell);
    }
    return layout;
}

// The group's text as the check sees it: every value but the check, by name.
QByteArray checkOf(QSettings& store) {
    // The keys come relative to the open group, so the caller must have begun it.
    QStringList keys = store.allKeys();
    // Writer and reader must hash in the same order, whatever order the store lists its keys in.
    keys.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& key : keys) {
        // The check cannot cover itself: it is not there yet when the record is written, but is
        // when it is read.
        if (key == kCheck)
            continue;
        hash.addData(key.toUtf8() + '=' + store.value(key).toString().toUtf8() + '\n');
    }
    return hash.result().toHex();
}

constexpr int kMaxPictureIdChars = 64;
constexpr int kMaxCodeChars = 32;

struct NumberField {
    const char* name;
    int KeptGameRecord::*field;
};

// Both writeTo and recordIn walk this table, so the two cannot drift apart. A name added here is
// required on reading, and records written before it are refused. Names must keep to ASCII
// letters, digits, '_', '-' and '.', since CheckedIniWrite drops other keys.
constexpr NumberField kNumbers[] = {
    {"Level", &KeptGameRecord::level},       {"Shape", &KeptGameRecord::shape},
    {"TileSize", &KeptGameRecord::tileSize}, {"Background", &KeptGameRecord::background},
    {"Played", &KeptGameRecord::played},     {"Moves", &KeptGameRecord::moves},
};

bool readText(const QSettings& store, const char* name, int limit, std::string& out) {
    const QVariant value = store.value(QLatin1String(name));
    if (!value.isValid())
        return false;
    const QString text = value.toString();
    if (text.size() > limit)
        return false;
    out = text.toStdString();
    return true;
}

std::optional<KeptGameRecord> recordIn(QSettings& store) {
    // The check comes before any parsing: it covers names as well as values, so one added, removed
    // or altered spoils the whole record.
    if (!store.contains(kCheck) || store.value(kCheck).toString().toLatin1() != checkOf(store))
        return std::nullopt;
    // A missing Format gives no number, which is unequal to kFormat too.
    if (wholeNumber(store.value(QStringLiteral("Format")).toString()) != KeptGameStore::kFormat)
        return std::nullopt;
    KeptGameRecord record;
    const auto table = wholeNumber(store.value(QStringLiteral("Table")).toString());
    const auto assisted = wholeNumber(store.value(QStringLiteral("Assisted")).toString());
    if (!table || *table < 0 || *table > 1 || !assisted || *assisted < 0 || *assisted > 1)
        return std::nullopt;
    record.table = *table == 1;
    record.assisted = *assisted == 1;
    for (const NumberField& number : kNumbers) {
        const auto value = wholeNumber(store.value(QLatin1String(number.name)).toString());
        if (!value || *value < 0)
            return std::nullopt;
        record.*number.field = *value;
    }
    const QString layoutText = store.value(QStringLiteral("Layout")).toString();
    // The name must be there even when its text is empty, or a lost layout would pass for a level
    // started afresh.
    if (!store.contains(QStringLiteral("Layout")) ||
        layoutText.size() > KeptGameStore::kMaxLayoutChars)
        return std::nullopt;
    auto layout = splitLayout(layoutText);
    if (!layout)
        return std::nullopt;
    record.layout = std::move(*layout);
    if (!readText(store, "History", KeptGameStore::kMaxMovesChars, record.history) ||
        !readText(store, "Scramble", KeptGameStore::kMaxMovesChars, record.scramble))
        return std::nullopt;
    // The id of a picture of the player's own, where there is one.
    if (store.contains(QStringLiteral("PictureId")) &&
        !readText(store, "PictureId", kMaxPictureIdChars, record.pictureId))
        return std::nullopt;
    // Only a level scrambled from a code's seed has one; older records have none.
    if (store.contains(QStringLiteral("Code")) &&
        !readText(store, "Code", kMaxCodeChars, record.code))
        return std::nullopt;
    // Only a puzzle of the day has one.
    if (store.contains(QStringLiteral("Day"))) {
        const auto day = wholeNumber(store.value(QStringLiteral("Day")).toString());
        if (!day || *day < 0)
            return std::nullopt;
        record.day = *day;
    }
    return record;
}

#ifdef Q_OS_WIN
// With an empty settings path the registry is the store here; on other systems there is none, and
// reads and changes fail.
constexpr bool kRegistryPossible = true;
#else
constexpr bool kRegistryPossible = false;
#endif

} // namespace

void KeptGameStore::writeTo(QSettings& store, const KeptGameRecord& record) {
    store.remove(kGroup); // no value of an older record stays behind
    store.beginGroup(kGroup);
    store.setValue(QStringLiteral("Format"), QString::number(kFormat));
    store.setValue(QStringLiteral("Table"), QString::number(record.table ? 1 : 0));
    for (const NumberField& number : kNumbers)
        store.setValue(QLatin1String(number.name), QString::number(record.*number.field));
    store.setValue(QStringLiteral("Layout"), joinLayout(record.layout));
    store.setValue(QStringLiteral("History"), QString::fromStdString(record.history));
    store.setValue(QStringLiteral("Scramble"), QString::fromStdString(record.scramble));
    store.setValue(QStringLiteral("Assisted"), QString::number(record.assisted ? 1 : 0));
    // Optional values are left out when empty or zero, and recordIn then keeps the field's
    // default.
    if (!record.pictureId.empty())
        store.setValue(QStringLiteral("PictureId"), QString::fromStdString(record.pictureId));
    if (record.day)
        store.setValue(QStringLiteral("Day"), QString::number(record.day));
    if (!record.code.empty())
        store.setValue(QStringLiteral("Code"), QString::fromStdString(record.code));
    // This comes last because the hash covers what the group holds at this moment; a value set
    // later would make the record unreadable.
    store.setValue(kCheck, QString::fromLatin1(checkOf(store)));
    store.endGroup();
}

std::optional<KeptGameRecord> KeptGameStore::readFrom(QSettings& store) {
    // recordIn returns from many places, so the group is opened and closed around it here.
    store.beginGroup(kGroup);
    auto record = recordIn(store);
    store.endGroup();
    return record;
}

void KeptGameStore::removeFrom(QSettings& store) {
    store.remove(kGroup);
}

// The file's bytes are parsed under a name of their own: QSettings may answer
// for a file it has seen from what it read before.
std::optional<KeptGameRecord> KeptGameStore::read() const {
    if (!owned_)
        return std::nullopt;
    if (settingsFile_.isEmpty()) {
        if (!kRegistryPossible)
            return std::nullopt;
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantrope"),
                        QStringLiteral("Zelvo"));
        return readFrom(store);
    }
    QFile in(settingsFile_);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = in.readAll();
    // Spares the scratch folder and the parsing when the group's heading is nowhere in the file.
    if (!bytes.contains("[KeptGame]"))
        return std::nullopt;
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    const QString copy = scratch.filePath(QStringLiteral("kept.ini"));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return std::nullopt;
    // Buffered bytes have to reach the copy before QSettings opens it by name.
    out.close();
    QSettings store(copy, QSettings::IniFormat);
    return readFrom(store);
}

bool KeptGameStore::present() const {
    if (!owned_)
        return false;
    if (settingsFile_.isEmpty())
        return read().has_value();
    QFile in(settingsFile_);
    // The heading alone counts in a file, so clear also removes a record that fails its check.
    return in.open(QIODevice::ReadOnly) && in.readAll().contains("[KeptGame]");
}

bool KeptGameStore::write(const KeptGameRecord& record) const {
    return change([](QSettings& store, const KeptGameRecord* r) { writeTo(store, *r); }, &record);
}

// No file is made for nothing to clear: a file that is there means the
// settings exist.
bool KeptGameStore::clear() const {
    if (!present())
        return true;
    return change([](QSettings& store, const KeptGameRecord*) { removeFrom(store); }, nullptr);
}

// Shared by write and clear: apply does the change on whichever store is open, and record is null
// for a removal, which never reads it. The call to apply is over before this returns, so the
// lambda may hold references.
bool KeptGameStore::change(void (*apply)(QSettings&, const KeptGameRecord*),
                           const KeptGameRecord* record) const {
    if (!owned_)
        return false;
    if (!settingsFile_.isEmpty())
        return CheckedIniWrite::apply(settingsFile_,
                                      [&](QSettings& store) { apply(store, record); });
    if (!kRegistryPossible)
        return false;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vantrope"),
                    QStringLiteral("Zelvo"));
    apply(store, record);
    // Changes may wait in memory until the sync, so the status is asked for after it.
    store.sync();
    return store.status() == QSettings::NoError;
}
