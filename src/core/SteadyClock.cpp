/*
 * Counts whole milliseconds from an unspecified start, so only differences between readings mean
 * anything.
 */
#include "core/SteadyClock.h"

#include <chrono>

long long SteadyClock::now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
