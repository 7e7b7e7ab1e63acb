#pragma once
// A monotonic millisecond clock; tests give screens a clock they set by hand.
class MillisecondClock {
public:
    virtual ~MillisecondClock() = default;
    virtual long long now() const = 0;
};
