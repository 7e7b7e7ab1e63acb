#pragma once
// The player's saved game and the options' scramble counts, in the settings.
#include "session/GameShelf.h"

class Settings;

class SettingsShelf : public GameShelf {
  public:
    explicit SettingsShelf(Settings& settings) : settings_(settings) {}

    ScrambleCounts scrambleCounts() const override;
    bool save(const SavedPosition& saved) override;

  private:
    Settings& settings_;
};
