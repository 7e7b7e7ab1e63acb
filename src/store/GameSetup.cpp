#include "store/GameSetup.h"

#include "store/SavedGameText.h"
#include "store/Settings.h"

#include <new>

namespace {

constexpr const char* kLayoutDelimiters = ";";

// Counts, allocates and fills, as the saved text is read back; none when the
// text is too large to hold.
std::optional<std::vector<int>> parseLayout(const std::string& text) {
    int count = 0;
    SavedGameText::splitIntegers(text.c_str(), kLayoutDelimiters, nullptr, 0, count);
    std::vector<int> layout;
    try {
        layout.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    SavedGameText::splitIntegers(text.c_str(), kLayoutDelimiters, layout.data(), count, count);
    layout.resize(static_cast<std::size_t>(count));
    return layout;
}

} // namespace

GameSetup& GameSetup::instance() {
    static GameSetup setup;
    return setup;
}

void GameSetup::startGame(const Settings& settings, bool resume) {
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
    setResume(false);
    setMode(2);
    setResumeLevel(0);
    setResumePlayed(0);
    setResumeLayout(std::nullopt);
}
