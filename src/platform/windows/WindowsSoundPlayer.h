#pragma once
// WAVE resources through Windows' own player (PlaySound from memory): nothing
// to load before the first sound, and no module. A new sound cuts off the one
// playing; the synchronous form returns when the sound has ended.
#include "platform/SoundPlayer.h"

#include <QByteArray>
#include <map>

class WindowsSoundPlayer : public SoundPlayer {
  public:
    WindowsSoundPlayer() = default;
    ~WindowsSoundPlayer() override; // stops the sound, whose bytes go with it
    WindowsSoundPlayer(const WindowsSoundPlayer&) = delete;
    WindowsSoundPlayer& operator=(const WindowsSoundPlayer&) = delete;

    bool play(int resourceId, bool async) override;
    void prepare(int resourceId) override;

  private:
    const QByteArray& waveOf(int resourceId);

    // Unpacked once; an asynchronous sound plays from these bytes, so they
    // stay until the player goes.
    std::map<int, QByteArray> waves_;
};
