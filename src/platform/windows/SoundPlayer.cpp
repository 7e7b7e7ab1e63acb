/*
 * Makes the Windows sound player, owned solely by the caller.
 */
#include "platform/SoundPlayer.h"

#include "platform/windows/WindowsSoundPlayer.h"

std::unique_ptr<SoundPlayer> SoundPlayer::makeForSystem() {
    return std::make_unique<WindowsSoundPlayer>();
}
