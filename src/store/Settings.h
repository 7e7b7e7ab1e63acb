#pragma once
// The player's choices and the one saved game, kept in the user's settings:
// on Linux an INI file (~/.config/Vantrope/Zelvo.conf), on Windows the
// registry key HKEY_CURRENT_USER\Software\Vantrope\Zelvo. "The key exists"
// means the file (or the key) exists. Values reach it only through save() and
// saveWindowZoom(); a save replaces the file atomically, and only once the
// whole new file is written. The first save that
// fails warns the player once (as a store that cannot be created does at load),
// then the game plays on with the values in memory.
#include <QString>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QSettings;
class QVariant;

class Settings {
  public:
    // unableToSave: warns the player, once, that the store can be neither
    // opened nor created, or that a save failed (empty: no warning).
    // filePath: the settings file; empty for the standard one.
    explicit Settings(std::function<void()> unableToSave = {}, QString filePath = {});
    ~Settings();
    Settings(Settings&&) = default;
    Settings& operator=(Settings&&) = default;

    void load(); // beginLoad(), then finishLoad()
    // load() in two halves, so that a first start's defaults are written while
    // the window is made: beginLoad() reads the store, or starts writing a new
    // file on a worker thread; finishLoad() waits for that write and warns when
    // the store can be neither opened nor created. Every save finishes it first.
    void beginLoad();
    void finishLoad();
    bool save(); // false when nothing was written
    bool openKey();
    bool createKey();

    int scrambleCount(int size) const;          // -1 outside 0..3
    void setScrambleCount(int size, int count); // ignored outside 0..3
    bool alwaysShowHelp() const { return alwaysShowHelp_ == 1; }
    void setAlwaysShowHelp(bool on) { alwaysShowHelp_ = on ? 1 : 0; }
    bool muteSoundEffects() const { return muteSoundEffects_ == 1; }
    void setMuteSoundEffects(bool on) { muteSoundEffects_ = on ? 1 : 0; }
    bool animation() const { return animation_ == 1; }
    void setAnimation(bool on) { animation_ = on ? 1 : 0; }
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int played() const { return played_; }
    void setPlayed(int seconds) { played_ = seconds; }
    int moves() const { return moves_; }
    void setMoves(int moves) { moves_ = moves; }
    // Null when never read or stored; empty or null both mean no saved game.
    const std::optional<std::string>& savedGame() const { return savedGame_; }
    bool hasSavedGame() const { return savedGame_ && !savedGame_->empty(); }
    void setSavedGame(const char* text); // null stores an empty text
    // The moves that led to the saved game, beside it; none in older files.
    const std::optional<std::string>& savedHistory() const { return savedHistory_; }
    void setSavedHistory(std::string text) { savedHistory_ = std::move(text); }
    // The scramble that made the saved game's level, and whether help was taken.
    // The three are stored with a check of the saved game and level they belong
    // to, and read back empty when the saved game has changed without them.
    const std::optional<std::string>& savedScramble() const { return savedScramble_; }
    void setSavedScramble(std::string text) { savedScramble_ = std::move(text); }
    bool savedAssisted() const { return savedAssisted_ == 1; }

    // Best times and fewest moves by name ("Level01/BestTime"), in a group of
    // their own; values that are not whole numbers are left out when read.
    const std::map<std::string, int>& records() const { return records_; }
    void setRecord(const std::string& name, int value) { records_[name] = value; }
    // Chooses, record by record, between those held and those on disk: the
    // held ones are changed to what is to be kept.
    using RecordMerge = std::function<void(std::map<std::string, int>& held,
                                           const std::map<std::string, int>& onDisk)>;
    // Writes the records alone, so a new record stores nothing else; with a
    // merge, what is on disk is merged into them first.
    bool saveRecords(const RecordMerge& merge = {});
    void setSavedAssisted(bool on) { savedAssisted_ = on ? 1 : 0; }
    // The window's zoom as the player last chose it; 0 when never chosen. Not
    // checked here: the window falls back to what fits for anything but 1 to 3.
    int windowZoom() const { return windowZoom_; }
    void setWindowZoom(int zoom) { windowZoom_ = zoom; }
    // Pattern tiles carry a symbol of their colour as well; off unless the player chose it.
    bool markColours() const { return markColours_ == 1; }
    void setMarkColours(bool on) { markColours_ = on ? 1 : 0; }
    // Writes the zoom alone, so a change of window size stores nothing else.
    bool saveWindowZoom();
    // The language the player chose, as a code ("de"); empty for the system's.
    // Unchecked here: a value the game does not speak means the system's.
    QString language() const { return language_.value_or(QString()); }
    void setLanguage(const QString& code) { language_ = code; }
    // The stored language alone, read before anything is shown.
    static QString storedLanguage(const QString& filePath = {});

    const QString& filePath() const { return filePath_; }

  private:
    void readAll();
    bool reportSaved(bool written);
    void warnUnableToSave();
    void readRecords(QSettings& store);
    static std::map<std::string, int> recordsIn(QSettings& store);
    // Clears our values beside the saved game when their check names another one.
    void dropStaleSavedValues(const QVariant& check);
    bool writeAll(); // false when the file could not be replaced
    using StoredValues = std::vector<std::pair<const char*, QVariant>>;
    StoredValues storedValues() const;
    static void writeValues(QSettings& store, const StoredValues& values);
    bool makeFolderForNewFile() const;
    bool writeStore(const std::function<void(QSettings&)>& change) const;
    bool usesRegistry() const;
    std::unique_ptr<QSettings> openStore() const;
    std::function<void()> unableToSave_;
    QString filePath_;
    bool keyOpen_ = false;
    bool warned_ = false;
    int scrambleCounts_[4] = {30, 40, 60, 80};
    int muteSoundEffects_ = 0;
    int alwaysShowHelp_ = 1;
    int level_ = 0;
    int played_ = 0;
    int moves_ = 0;
    int animation_ = 1; // a current system: additional animation on
    std::optional<std::string> savedGame_;
    std::optional<std::string> savedHistory_;
    std::optional<std::string> savedScramble_;
    int savedAssisted_ = 0;
    std::map<std::string, int> records_;
    int windowZoom_ = 0;
    int markColours_ = 0;
    std::optional<QString> language_; // written once read or chosen
    std::future<bool> keyCreated_;    // last: its worker is waited for before the rest goes
};
