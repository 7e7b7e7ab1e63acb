/*
 * Hands out a player that loads nothing until a sound is needed.
 */
#include "platform/SoundPlayer.h"

#include "platform/QtSoundPlayerModule.h"

std::unique_ptr<SoundPlayer> SoundPlayer::makeForSystem() {
    return std::make_unique<QtSoundPlayerModule>();
}
