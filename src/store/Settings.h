#pragma once
// The player's choices and the one saved game, kept in the user's settings
// (QSettings NativeFormat, user scope, "Vantrope" / "Zelvo": an INI file on
// Linux). "The key exists" means the settings file exists. Values reach the
// file only through save(); a save replaces the file atomically.
#include <QString>
#include <optional>
#include <string>

class Prompter;

class Settings {
  public:
    // prompter: where the warning goes when the store can be neither opened nor
    // created (null: no box). filePath: the settings file; empty for the standard one.
    explicit Settings(Prompter* prompter = nullptr, QString filePath = {});
    ~Settings();

    void load();
    void save();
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

    const QString& filePath() const { return filePath_; }

  private:
    void readAll();
    bool writeAll(); // false when the file could not be replaced
    Prompter* prompter_;
    QString filePath_;
    bool keyOpen_ = false;
    int scrambleCounts_[4] = {30, 40, 60, 80};
    int muteSoundEffects_ = 0;
    int alwaysShowHelp_ = 1;
    int level_ = 0;
    int played_ = 0;
    int moves_ = 0;
    int animation_ = 1; // a current system: additional animation on
    std::optional<std::string> savedGame_;
    std::optional<std::string> savedHistory_;
};
