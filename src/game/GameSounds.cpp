/*
 * Copies the mute setting once, at construction, skips loading ahead while muted, and passes the
 * current state along with each sound played.
 */
#include "game/GameSounds.h"

#include "app/GameApp.h"
#include "store/Settings.h"

GameSounds::GameSounds(GameApp& app) : app_(app), muted_(app.settings().muteSoundEffects()) {}

void GameSounds::prepare() {
    if (muted_)
        return;
    app_.prepareSound(kLevelStartSound);
    app_.prepareSound(kMoveSound);
}

void GameSounds::play(int soundId) {
    app_.playSound(soundId, SoundFlags::Async, muted_);
}
