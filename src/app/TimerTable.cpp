/*
 * Maps game timer ids to Qt timers: start and stop edit the table, and timerEvent translates Qt's
 * timer id back before handing the tick to the frame.
 */
#include "app/TimerTable.h"

#include "app/AppFrame.h"

#include <QTimerEvent>
#include <algorithm>

namespace {
// Window timers never fire faster than this; shorter intervals are raised to it.
constexpr int kMinimumIntervalMs = 10;
} // namespace

bool TimerTable::start(int timerId, int intervalMs) {
    Running& entry = running_[timerId];
    // A request for 3 ms runs, and is reported by interval, as 10.
    entry.intervalMs = std::max(intervalMs, kMinimumIntervalMs);
    entry.timer.start(entry.intervalMs, Qt::PreciseTimer, this);
    return entry.timer.isActive();
}

void TimerTable::stop(int timerId) {
    // Erasing the entry destroys its QBasicTimer, which stops it.
    running_.erase(timerId);
}

bool TimerTable::isRunning(int timerId) const {
    auto found = running_.find(timerId);
    return found != running_.end() && found->second.timer.isActive();
}

int TimerTable::interval(int timerId) const {
    auto found = running_.find(timerId);
    return found == running_.end() ? 0 : found->second.intervalMs;
}

void TimerTable::timerEvent(QTimerEvent* event) {
    for (const auto& [id, entry] : running_) {
        if (entry.timer.timerId() == event->timerId()) {
            frame_.dispatchTimer(id, 0);
            // Leave at once: the listener may have started or stopped timers, changing the map
            // under this loop.
            return;
        }
    }
}
