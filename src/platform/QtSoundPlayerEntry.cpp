// The sound module's one entry point, found by name by QtSoundPlayerModule.
// The module takes the resource look-up from the program that loads it.
#include "platform/QtSoundPlayer.h"

#include <memory>

extern "C" Q_DECL_EXPORT void zelvo_sound_make_player(std::unique_ptr<SoundPlayer>& player) {
    player = std::make_unique<QtSoundPlayer>();
}
