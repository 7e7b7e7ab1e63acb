#pragma once
// The real millisecond clock: monotonic, so a change of the wall clock never
// shows up as played time.
#include "core/MillisecondClock.h"

class SteadyClock : public MillisecondClock {
  public:
    long long now() const override;
};
