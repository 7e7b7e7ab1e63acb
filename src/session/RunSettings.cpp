/*
 * Carries a run's values between the settings and the plain structs a run works with, in both
 * directions. A start is filled from the menus' choice, and what cannot be filled is left empty,
 * which means the table from its first level. The settings are passed in on each call and nothing
 * is held in between.
 */
#include "session/RunSettings.h"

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
        // Only running out of memory is caught here; startOf then treats the saved game as absent.
        return std::nullopt;
    }
}

} // namespace

RunStart RunSettings::startOf(const GameStart& start, const Settings& settings) {
    RunStart run;
    if (start.kind == GameStart::Kind::Level) {
        run.custom = start.level;
        return run;
    }
    // The check for a saved game must come before the dereference below.
    if (start.kind != GameStart::Kind::SavedGame || !settings.hasSavedGame())
        return run;
    std::optional<std::vector<int>> layout = parseLayout(*settings.savedGame());
    if (!layout)
        return run;
    SavedPosition saved;
    saved.layout = std::move(*layout);
    saved.level = settings.level();
    saved.played = settings.played();
    saved.moves = settings.moves();
    saved.history = settings.savedHistory().value_or(std::string());
    saved.scramble = settings.savedScramble().value_or(std::string());
    saved.assisted = settings.savedAssisted();
    run.saved = std::move(saved);
    return run;
}

ScrambleCounts RunSettings::scrambleCounts(const Settings& settings) {
    ScrambleCounts counts{};
    // The index is itself the tile size asked for.
    for (size_t size = 0; size < counts.size(); ++size)
        counts[size] = settings.scrambleCount(int(size));
    return counts;
}

bool RunSettings::save(const SavedPosition& saved, Settings& settings) {
    // These are the fields startOf reads back, so a field added to one belongs in the other. The
    // setters come first, and the one save() at the end decides the result.
    settings.setSavedGame(SavedGameText::joinIntegers(saved.layout).c_str());
    settings.setSavedHistory(saved.history);
    settings.setSavedScramble(saved.scramble);
    settings.setSavedAssisted(saved.assisted);
    settings.setPlayed(saved.played);
    settings.setLevel(saved.level);
    settings.setMoves(saved.moves);
    return settings.save();
}
