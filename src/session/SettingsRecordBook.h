#pragma once
// The records as the settings file keeps them, read afresh for each solve so
// that another copy's records meanwhile count.
#include "session/RecordBook.h"

class Settings;

class SettingsRecordBook : public RecordBook {
  public:
    explicit SettingsRecordBook(Settings& settings) : settings_(settings) {}

    Records::Outcome submit(const std::string& key, int seconds, int moves) override;
    std::optional<Record> bestTime(const std::string& key) const override;
    std::optional<Record> fewestMoves(const std::string& key) const override;

  private:
    Settings& settings_;
};
