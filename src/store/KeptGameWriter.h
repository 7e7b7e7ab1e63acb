#pragma once
// Writes the kept game on a thread of its own, so that the checked write
// (copies, a parse and a sync to the disk) never holds up a frame. Only the
// newest record waiting is written: one posted while a write runs replaces
// any older one still waiting.
#include "store/KeptGameStore.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class KeptGameWriter {
  public:
    explicit KeptGameWriter(KeptGameStore store);
    ~KeptGameWriter(); // writes what waits, then stops
    KeptGameWriter(const KeptGameWriter&) = delete;
    KeptGameWriter& operator=(const KeptGameWriter&) = delete;

    // A record to keep, or none to clear the kept game.
    void post(std::optional<KeptGameRecord> record);
    // Returns once everything posted is on the disk (or failed).
    void flush();
    // Writes that went through, and that failed; for tests and the bench.
    int writes() const;
    int failures() const;

  private:
    void run();

    KeptGameStore store_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::optional<KeptGameRecord>> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    int writes_ = 0;
    int failures_ = 0;
    std::thread thread_; // last: it starts once the rest is made
};
