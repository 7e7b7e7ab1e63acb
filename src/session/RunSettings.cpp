#include "session/RunSettings.h"

#include "play/GameCode.h"
#include "store/GameSetup.h"
#include "store/SavedGameText.h"
#include "store/Settings.h"

RunStart RunSettings::startOf(const GameSetup& setup, const Settings& settings) {
    RunStart start;
    if (setup.mode() == 0) {
        const CustomChoice& choice = setup.customChoice();
        start.custom = CustomLevel{choice.shape, choice.size, choice.background, choice.pictureId};
        if (const auto& coded = setup.codedScramble()) {
            start.custom->seed = coded->seed;
            start.custom->scrambleCount = coded->count;
            start.custom->day = coded->day;
        }
        return start;
    }
    if (!setup.resume())
        return start;
    SavedPosition saved;
    if (setup.resumeLayout())
        saved.layout = *setup.resumeLayout();
    saved.level = setup.resumeLevel();
    saved.played = setup.resumePlayed();
    saved.moves = settings.moves();
    saved.history = settings.savedHistory().value_or(std::string());
    saved.scramble = settings.savedScramble().value_or(std::string());
    saved.assisted = settings.savedAssisted();
    start.saved = std::move(saved);
    return start;
}

ScrambleCounts RunSettings::scrambleCounts(const Settings& settings) {
    ScrambleCounts counts{};
    for (size_t size = 0; size < counts.size(); ++size)
        counts[size] = settings.scrambleCount(int(size));
    return counts;
}

bool RunSettings::save(const SavedPosition& saved, Settings& settings) {
    settings.setSavedGame(SavedGameText::joinIntegers(saved.layout).c_str());
    settings.setSavedHistory(saved.history);
    settings.setSavedScramble(saved.scramble);
    settings.setSavedAssisted(saved.assisted);
    settings.setPlayed(saved.played);
    settings.setLevel(saved.level);
    settings.setMoves(saved.moves);
    return settings.save();
}

void RunSettings::chooseCode(GameSetup& setup, const GameCode& code, int day) {
    CustomChoice choice;
    choice.size = code.tileSize;
    choice.background = code.background;
    choice.shape = code.shape;
    setup.setCustomChoice(choice);
    setup.setCodedScramble(CodedScramble{code.scrambleCount, code.seed, day});
    setup.setMode(0);
}
