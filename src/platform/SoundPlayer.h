#pragma once
// Plays the WAVE resources by number. A new asynchronous sound cuts off the one
// playing; a synchronous one returns when it has ended (at once without audio).
#include <memory>

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // The system's player: the Qt module here, Windows' own on Windows.
    static std::unique_ptr<SoundPlayer> makeForSystem();
    // False when the resource is missing or cannot be played.
    virtual bool play(int resourceId, bool async) = 0;
    // Loads a sound ahead of its first play, so that it starts on time.
    virtual void prepare(int /*resourceId*/) {}
};
