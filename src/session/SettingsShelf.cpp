/*
 * Forwards both calls to RunSettings, handing over settings it refers to but does not own.
 */
#include "session/SettingsShelf.h"

#include "session/RunSettings.h"

ScrambleCounts SettingsShelf::scrambleCounts() const {
    return RunSettings::scrambleCounts(settings_);
}

bool SettingsShelf::save(const SavedPosition& saved) {
    return RunSettings::save(saved, settings_);
}
