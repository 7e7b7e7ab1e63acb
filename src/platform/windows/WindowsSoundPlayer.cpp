/*
 * Plays WAVE resources from memory, keeping their bytes by id, so that prepare() can do the
 * loading before play() needs it.
 */
#include "platform/windows/WindowsSoundPlayer.h"

#include "platform/Resources.h"

#include <windows.h>

#include <mmsystem.h>

WindowsSoundPlayer::~WindowsSoundPlayer() {
    // A null name stops an asynchronous sound while the bytes it reads still exist.
    PlaySoundW(nullptr, nullptr, 0);
}

const QByteArray& WindowsSoundPlayer::waveOf(int resourceId) {
    auto found = waves_.find(resourceId);
    // An empty result is kept too, so a missing resource is looked up once.
    if (found == waves_.end())
        found = waves_.emplace(resourceId, Resources::data("WAVE", resourceId)).first;
    return found->second;
}

void WindowsSoundPlayer::prepare(int resourceId) {
    waveOf(resourceId);
}

// A missing sound plays nothing rather than the system's default beep.
bool WindowsSoundPlayer::play(int resourceId, bool async) {
    const QByteArray& wave = waveOf(resourceId);
    if (wave.isEmpty())
        return false;
    const DWORD how = SND_MEMORY | SND_NODEFAULT | (async ? SND_ASYNC : SND_SYNC);
    return PlaySoundW(reinterpret_cast<LPCWSTR>(wave.constData()), nullptr, how) != FALSE;
}
