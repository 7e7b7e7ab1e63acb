#pragma once
// Told by the session whenever the game worth keeping changes; it asks the
// session for the record to keep. A change that must not be lost (a move,
// help taken) is kept now, others a moment later.
class KeptGameSink {
  public:
    virtual ~KeptGameSink() = default;
    virtual void changed() = 0;                // a pause, a new level, the set-up done
    virtual void keepNow() = 0;                // a move, an undo, a hint
    virtual void clockTicked(int seconds) = 0; // a second of play
    virtual void forget() = 0;                 // the player left the game
};
