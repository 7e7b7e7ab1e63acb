#pragma once
// The settings' side of a run: how a game starts from the menus' hand-over
// record and the saved game, the options' scramble counts, and what a save
// writes. The run itself takes and gives values and reads no settings.
#include "play/LevelRun.h"

class GameSetup;
struct GameCode;
class Settings;

class RunSettings {
  public:
    static RunStart startOf(const GameSetup& setup, const Settings& settings);
    static ScrambleCounts scrambleCounts(const Settings& settings);
    // False when the settings were not written.
    static bool save(const SavedPosition& saved, Settings& settings);
    // Hands a game code's level (a puzzle of the day with its date) to the next game.
    static void chooseCode(GameSetup& setup, const GameCode& code, int day = 0);
};
