#pragma once
// The settings' side of a run: how a game the menus chose starts with the
// saved game, the options' scramble counts, and what a save writes. The run
// itself takes and gives values and reads no settings.
#include "play/LevelRun.h"
#include "session/GameStart.h"

class Settings;

class RunSettings {
  public:
    // LOAD GAME goes on with the saved game as it is now; one that cannot be
    // read starts the table afresh. A kept game starts the table afresh here:
    // going on with it is the kept record's to check.
    static RunStart startOf(const GameStart& start, const Settings& settings);
    static ScrambleCounts scrambleCounts(const Settings& settings);
    // False when the settings were not written.
    static bool save(const SavedPosition& saved, Settings& settings);
};
