#pragma once
// Ctrl+C in a terminal (SIGINT) ends the game through its own event loop, so
// it leaves as after its quit button, not half-way through a frame. The
// signal is taken as a readable descriptor (Linux signalfd); elsewhere, and
// where that cannot be made, it keeps its usual effect.
#include <functional>
#include <memory>

class QSocketNotifier;

class InterruptSignal {
  public:
    // Before the application and its threads, which inherit the blocked signal.
    InterruptSignal();
    ~InterruptSignal();
    InterruptSignal(const InterruptSignal&) = delete;
    InterruptSignal& operator=(const InterruptSignal&) = delete;

    // Once the application exists: what an interrupt does.
    void onInterrupt(std::function<void()> action);

  private:
    void take();

    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> action_;
};
