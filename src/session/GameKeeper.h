#pragma once
// Keeps the game in play on disk as it changes, so that an ending the player
// did not choose loses nothing. A move or a change of the help taken is
// handed to the writer's thread at once; other changes (the clock, a pause,
// a new level) are recorded a moment later, a burst of them as one record.
// The writer writes only the newest record waiting. A leave the player chose
// forgets the game.
// Once the program is ending without the player, the last record is written
// at once and nothing after it changes the disk.
#include "session/KeptGameSink.h"
#include "store/KeptGameRecord.h"
#include "store/KeptGameWriter.h"

#include <QTimer>
#include <functional>
#include <optional>

class GameKeeper : public KeptGameSink {
  public:
    // What to keep now; none when there is nothing to go on with.
    using Snapshot = std::function<std::optional<KeptGameRecord>()>;
    // The shortest time between two records, so that a stream of moves costs
    // one record per interval whatever the history's length.
    static constexpr int kGapMs = 100;
    // The clock is kept every so many seconds of play.
    static constexpr int kClockSeconds = 10;

    GameKeeper(KeptGameStore store, Snapshot snapshot);

    void changed() override;                // a pause, a new level...
    void keepNow() override;                // a move, an undo, a hint: nothing may be lost
    void clockTicked(int seconds) override; // keeps every kClockSeconds
    void forget() override;                 // the player left the game
    // Writes the game as it stands (when there is one) and waits for the
    // disk; afterwards every call does nothing.
    void endingNow();
    // Writes what is due now and waits for the disk; for tests.
    void flush();
    // Waits for what was handed to the writer, leaving what is due later; for tests.
    void waitForDisk() { writer_.flush(); }
    bool isEnding() const { return ending_; }

  private:
    void keep();

    Snapshot snapshot_;
    KeptGameWriter writer_;
    QTimer soon_;
    bool ending_ = false;
};
