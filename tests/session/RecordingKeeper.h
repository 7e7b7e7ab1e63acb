#pragma once
// The kept game's sink in memory: each call with the record the keeper would
// write at that moment, read from the session as the real keeper reads it.
#include "session/GameSession.h"
#include "session/KeptGameSink.h"

#include <vector>

class RecordingKeeper : public KeptGameSink {
  public:
    enum class Kind { Changed, KeepNow, ClockTicked, Forget };
    struct Call {
        Kind kind;
        std::optional<KeptGameRecord> record;
        int seconds = 0; // the clock's, for ClockTicked
    };

    explicit RecordingKeeper(const GameSession& session) : session_(session) {}

    void changed() override { note(Kind::Changed); }
    void keepNow() override { note(Kind::KeepNow); }
    void clockTicked(int seconds) override { note(Kind::ClockTicked, seconds); }
    void forget() override { note(Kind::Forget); }

    std::vector<Kind> kinds() const {
        std::vector<Kind> result;
        for (const Call& call : calls)
            result.push_back(call.kind);
        return result;
    }

    std::vector<Call> calls;

  private:
    void note(Kind kind, int seconds = 0) {
        calls.push_back({kind, session_.keptRecord(), seconds});
    }

    const GameSession& session_;
};
