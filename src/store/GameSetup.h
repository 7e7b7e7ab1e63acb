#pragma once
// What the menus hand to the game screen: a level-table game from the start,
// a resumed saved game, or a custom level. One record for the whole process.
#include "store/KeptGameRecord.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Settings;

// A custom level's scramble named by a game code, or the day's puzzle.
struct CodedScramble {
    int count = 0;
    std::uint32_t seed = 1;
    int day = 0; // yyyymmdd of the day's puzzle; 0 for a typed code
};

struct CustomChoice {
    int size = 0;       // 0 Small .. 3 Extra Large
    int background = 0; // 0 Colored, 1..8 pictures
    int shape = 0;      // 0 Triangle, 1 Square, 2 Hexagon
    // The player's own picture's id, when background names one.
    std::string pictureId{};
};

class GameSetup {
public:
    static GameSetup& instance();

    int mode() const { return mode_; } // 0 custom level, otherwise the level table
    void setMode(int mode) { mode_ = mode; }
    const CustomChoice& customChoice() const { return custom_; }
    void setCustomChoice(const CustomChoice& choice) { custom_ = choice; }
    bool resume() const { return resume_; }
    void setResume(bool resume) { resume_ = resume; }
    int resumeLevel() const { return resumeLevel_; }
    void setResumeLevel(int level) { resumeLevel_ = level; }
    int resumePlayed() const { return resumePlayed_; }
    void setResumePlayed(int seconds) { resumePlayed_ = seconds; }
    // The parsed layout tokens of the saved game, or none.
    const std::optional<std::vector<int>>& resumeLayout() const { return resumeLayout_; }
    void setResumeLayout(std::optional<std::vector<int>> layout) {
        resumeLayout_ = std::move(layout);
    }

    // The kept game the player chose to go on with, started in place of the above.
    const std::optional<KeptGameRecord>& keptGame() const { return keptGame_; }
    void setKeptGame(std::optional<KeptGameRecord> record) { keptGame_ = std::move(record); }

    // Fills the record for a level-table game (the main menu's PLAY GAME with
    // false, LOAD GAME with true). The caller then finishes the menu.
    void startGame(const Settings& settings, bool resume);

    // A picture file to open in PLAY LEVEL once the menu shows (the command
    // line's); taken once.
    void setPictureFile(QString path) { pictureFile_ = std::move(path); }
    QString takePictureFile() { return std::exchange(pictureFile_, QString()); }

    void reset() { *this = GameSetup(); } // for tests

    // Read once by the game that starts next, which then clears it.
    const std::optional<CodedScramble>& codedScramble() const { return coded_; }
    void setCodedScramble(std::optional<CodedScramble> coded) { coded_ = coded; }

private:
    int mode_ = 0;
    CustomChoice custom_;
    bool resume_ = false;
    int resumeLevel_ = 0;
    int resumePlayed_ = 0;
    std::optional<std::vector<int>> resumeLayout_;
    std::optional<CodedScramble> coded_;
    std::optional<KeptGameRecord> keptGame_;
    QString pictureFile_;
};
