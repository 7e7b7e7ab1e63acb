#include "store/Settings.h"

#include "store/CheckedIniWrite.h"
#include "store/GameFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <climits>
#include <system_error>

namespace {

const char* const kScrambleCountNames[4] = {"SmallScrambleCount", "MediumScrambleCount",
                                            "LargeScrambleCount", "ExtraLargeScrambleCount"};

const char* const kWindowZoomName = "WindowZoom";
const QString kRecordsGroup = QStringLiteral("Records");
const char* const kMarkColoursName = "MarkColours";
const char* const kSavedCheckName = "SavedCheck";
const char* const kLanguageName = "Language";

#ifdef Q_OS_WIN
// The key exists when its parent lists it; reading it alone would not tell.
bool registryKeyExists() {
    const QSettings parent(QStringLiteral("HKEY_CURRENT_USER\\Software\\Vantrope"),
                           QSettings::NativeFormat);
    return parent.childGroups().contains(QStringLiteral("Zelvo"), Qt::CaseInsensitive);
}
#endif

bool fitsInInt(long long value) {
    return value >= INT_MIN && value <= INT_MAX;
}

// A value that is missing, not a number or outside 32 bits leaves the field alone.
void readNumber(const QSettings& store, const char* name, int& field, bool* present = nullptr) {
    const QVariant value = store.value(name);
    bool ok = false;
    long long number = 0;
    switch (value.typeId()) {
    case QMetaType::QString:
        number = value.toString().toLongLong(&ok, 10);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        number = value.toLongLong(&ok);
        break;
    default:
        return;
    }
    if (ok && fitsInInt(number)) {
        field = static_cast<int>(number);
        if (present)
            *present = true;
    }
}

// Latin-1 keeps every byte of the text as it was, whatever it holds.
// Only text is a language; anything else reads as the system's.
void readLanguage(const QSettings& store, std::optional<QString>& field) {
    const QVariant value = store.value(kLanguageName);
    if (value.isValid())
        field = value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void readText(const QSettings& store, const char* name, std::optional<std::string>& field) {
    const QVariant value = store.value(name);
    if (value.typeId() != QMetaType::QString)
        return;
    const QByteArray bytes = value.toString().toLatin1();
    if (bytes.isEmpty())
        return;
    field = bytes.toStdString();
}

// Ties our values beside SavedGame to the saved game they were written with:
// a program that knows only SavedGame and Level may rewrite those alone.
QString savedGameCheck(int level, const std::optional<std::string>& savedGame) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(level) + ';');
    hash.addData(QByteArray::fromStdString(savedGame.value_or(std::string())));
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

Settings::Settings(std::function<void()> unableToSave, QString filePath)
    : unableToSave_(std::move(unableToSave)), filePath_(GameFiles(filePath).settingsFile()) {}

Settings::~Settings() = default;

void Settings::load() {
    beginLoad();
    finishLoad();
}

// A new file is written from a copy of the values, so the worker shares
// nothing with this object. The registry is written at once, and a place that
// cannot hold the file fails at once.
void Settings::beginLoad() {
    if (openKey()) {
        readAll();
        return;
    }
    if (usesRegistry() || !makeFolderForNewFile()) {
        std::promise<bool> created;
        created.set_value(usesRegistry() && createKey());
        keyCreated_ = created.get_future();
        return;
    }
    auto writeNewFile = [path = filePath_, values = storedValues()] {
        return CheckedIniWrite::apply(path,
                                      [&values](QSettings& store) { writeValues(store, values); });
    };
    try {
        keyCreated_ = std::async(std::launch::async, writeNewFile);
    } catch (const std::system_error&) { // no thread to spare: written when the load finishes
        keyCreated_ = std::async(std::launch::deferred, std::move(writeNewFile));
    }
}

void Settings::finishLoad() {
    if (!keyCreated_.valid())
        return;
    keyOpen_ = keyCreated_.get();
    if (!keyOpen_)
        warnUnableToSave();
}

void Settings::warnUnableToSave() {
    if (warned_ || !unableToSave_)
        return;
    warned_ = true;
    unableToSave_();
}

// A store that never opened was warned of at load; later saves stay quiet.
bool Settings::reportSaved(bool written) {
    if (!written && keyOpen_)
        warnUnableToSave();
    return written;
}

bool Settings::usesRegistry() const {
#ifdef Q_OS_WIN
    return filePath_.isEmpty();
#else
    return false;
#endif
}

// Numbers are written as ints, which Windows keeps as REG_DWORD and the text as REG_SZ.
std::unique_ptr<QSettings> Settings::openStore() const {
    if (usesRegistry())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("Vantrope"), QStringLiteral("Zelvo"));
    return std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
}

bool Settings::openKey() {
#ifdef Q_OS_WIN
    if (usesRegistry()) {
        keyOpen_ = registryKeyExists();
        return keyOpen_;
    }
#endif
    QFile file(filePath_);
    keyOpen_ = QFileInfo(filePath_).isFile() && file.open(QIODevice::ReadOnly);
    return keyOpen_;
}

bool Settings::createKey() {
    if (usesRegistry()) {
        keyOpen_ = true;
        keyOpen_ = writeAll();
        return keyOpen_;
    }
    if (!makeFolderForNewFile())
        return false;
    keyOpen_ = true;
    keyOpen_ = writeAll();
    return keyOpen_;
}

// A file that is there but unreadable is the player's; never replace it with defaults.
bool Settings::makeFolderForNewFile() const {
    return !QFileInfo::exists(filePath_) && QDir().mkpath(QFileInfo(filePath_).absolutePath());
}

bool Settings::save() {
    finishLoad();
    return reportSaved(keyOpen_ && writeAll());
}

bool Settings::saveWindowZoom() {
    finishLoad();
    if (!keyOpen_)
        return false;
    return reportSaved(
        writeStore([this](QSettings& store) { store.setValue(kWindowZoomName, windowZoom_); }));
}

// The registry has no file to cut short; a file goes through the checked write.
bool Settings::writeStore(const std::function<void(QSettings&)>& change) const {
    if (!usesRegistry())
        return CheckedIniWrite::apply(filePath_, change);
    const std::unique_ptr<QSettings> store = openStore();
    change(*store);
    store->sync();
    return store->status() != QSettings::AccessError;
}

void Settings::readAll() {
    const std::unique_ptr<QSettings> opened = openStore();
    const QSettings& store = *opened;
    for (int size = 0; size < 4; ++size)
        readNumber(store, kScrambleCountNames[size], scrambleCounts_[size]);
    readNumber(store, "AlwaysShowHelp", alwaysShowHelp_);
    readNumber(store, "MuteSoundEffects", muteSoundEffects_);
    readNumber(store, "Level", level_);
    readNumber(store, "Played", played_);
    readNumber(store, "Moves", moves_);
    readNumber(store, "Animation", animation_);
    readText(store, "SavedGame", savedGame_);
    readText(store, "SavedHistory", savedHistory_);
    readText(store, "SavedScramble", savedScramble_);
    readNumber(store, "SavedAssisted", savedAssisted_);
    dropStaleSavedValues(store.value(kSavedCheckName));
    readRecords(*opened);
    readNumber(store, kWindowZoomName, windowZoom_);
    readNumber(store, kMarkColoursName, markColours_);
    readLanguage(store, language_);
}

// Older files of ours carry no check; the level proves their history itself.
// The values are cleared, not forgotten, so that the next save overwrites them.
void Settings::dropStaleSavedValues(const QVariant& check) {
    if (!check.isValid() || check.toString() == savedGameCheck(level_, savedGame_))
        return;
    savedHistory_ = std::string();
    savedScramble_ = std::string();
    savedAssisted_ = 0;
}

bool Settings::writeAll() {
    return writeStore([values = storedValues()](QSettings& store) { writeValues(store, values); });
}

void Settings::writeValues(QSettings& store, const StoredValues& values) {
    for (const auto& [name, value] : values)
        store.setValue(name, value);
}

// Every value save() writes, by name, in the order it writes them.
Settings::StoredValues Settings::storedValues() const {
    StoredValues values;
    for (int size = 0; size < 4; ++size)
        values.emplace_back(kScrambleCountNames[size], scrambleCounts_[size]);
    values.emplace_back("AlwaysShowHelp", alwaysShowHelp_);
    values.emplace_back("MuteSoundEffects", muteSoundEffects_);
    values.emplace_back("SavedGame", QString::fromLatin1(savedGame_.value_or(std::string())));
    if (savedHistory_)
        values.emplace_back("SavedHistory", QString::fromLatin1(*savedHistory_));
    if (savedScramble_)
        values.emplace_back("SavedScramble", QString::fromLatin1(*savedScramble_));
    if (savedHistory_ || savedAssisted_)
        values.emplace_back("SavedAssisted", savedAssisted_);
    if (savedHistory_ || savedScramble_ || savedAssisted_)
        values.emplace_back(kSavedCheckName, savedGameCheck(level_, savedGame_));
    values.emplace_back("Level", level_);
    values.emplace_back("Played", played_);
    values.emplace_back("Moves", moves_);
    values.emplace_back("Animation", animation_);
    if (windowZoom_ != 0) // only once the player has chosen one
        values.emplace_back(kWindowZoomName, windowZoom_);
    values.emplace_back(kMarkColoursName, markColours_);
    if (language_)
        values.emplace_back(kLanguageName, *language_);
    return values;
}

QString Settings::storedLanguage(const QString& filePath) {
    Settings settings({}, filePath);
    if (!settings.openKey())
        return {};
    std::optional<QString> language;
    readLanguage(*settings.openStore(), language);
    return language.value_or(QString());
}

int Settings::scrambleCount(int size) const {
    if (size < 0 || size > 3)
        return -1;
    return scrambleCounts_[size];
}

void Settings::setScrambleCount(int size, int count) {
    if (size >= 0 && size <= 3)
        scrambleCounts_[size] = count;
}

void Settings::setSavedGame(const char* text) {
    savedGame_ = std::string(text ? text : "");
}

void Settings::readRecords(QSettings& store) {
    for (const auto& [name, value] : recordsIn(store))
        records_[name] = value;
}

std::map<std::string, int> Settings::recordsIn(QSettings& store) {
    std::map<std::string, int> records;
    store.beginGroup(kRecordsGroup);
    for (const QString& key : store.allKeys()) {
        int value = 0;
        bool present = false;
        readNumber(store, key.toLatin1().constData(), value, &present);
        if (present)
            records[key.toStdString()] = value;
    }
    store.endGroup();
    return records;
}

// The records on disk are read in the same write that replaces them, so a
// better record another copy of the game saved meanwhile is merged, not lost.
bool Settings::saveRecords(const RecordMerge& merge) {
    finishLoad();
    if (!keyOpen_)
        return false;
    return reportSaved(writeStore([this, &merge](QSettings& store) {
        if (merge)
            merge(records_, recordsIn(store));
        store.beginGroup(kRecordsGroup);
        for (const auto& [name, value] : records_)
            store.setValue(QString::fromStdString(name), value);
        store.endGroup();
    }));
}
