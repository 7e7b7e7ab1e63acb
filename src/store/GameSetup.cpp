/*
 * Keeps the one process-wide setup and fills it for a level-table game, resumed or from the start.
 * A resume needs both a saved game and a layout that parses; otherwise the fields are set for a
 * fresh start.
 */
#include "store/GameSetup.h"

#include "store/SavedGameText.h"
#include "store/Settings.h"

#include <new>

namespace {

constexpr const char* kLayoutDelimiters = ";";

// The saved text's values; none when they are too many to hold.
std::optional<std::vector<int>> parseLayout(const std::string& text) {
    try {
        return SavedGameText::readIntegers(text, kLayoutDelimiters);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace

GameSetup& GameSetup::instance() {
    static GameSetup setup;
    return setup;
}

void GameSetup::startGame(const Settings& settings, bool resume) {
    // A scramble left by an earlier choice must not reach a table game.
    setCodedScramble(std::nullopt);
    setResume(resume);
    if (resume && settings.hasSavedGame()) {
        setMode(2);
        setResumeLevel(settings.level());
        setResumePlayed(settings.played());
        if (auto layout = parseLayout(*settings.savedGame())) {
            setResumeLayout(std::move(layout));
            return;
        }
    }
    // Also reached when the saved layout gave no values, so the level and time set above are
    // undone.
    setResume(false);
    setMode(2);
    setResumeLevel(0);
    setResumePlayed(0);
    setResumeLayout(std::nullopt);
}
