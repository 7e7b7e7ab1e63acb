#pragma once
// Hears the endings the player did not choose: SIGTERM, SIGINT and SIGHUP,
// and the desktop session's end. A signal handler may do almost nothing, so
// it writes one byte into a pipe; the event loop reads it and calls the
// reaction there, where keeping the game and quitting are safe. On Windows
// (windows/EndingWatcher.cpp) a console's Ctrl+C and closing take their place.
#include <QObject>
#include <functional>
#include <memory>

class QSessionManager;
class QSocketNotifier;

class EndingWatcher : public QObject {
  public:
    explicit EndingWatcher(std::function<void()> onEnding);
    ~EndingWatcher() override; // the signals go back to their defaults
    EndingWatcher(const EndingWatcher&) = delete;
    EndingWatcher& operator=(const EndingWatcher&) = delete;

    // Whether the signals are heard (a pipe could be made; on Windows, the
    // console's endings are this watcher's).
    bool watchesSignals() const;

  private:
    void readSignal();
    void sessionEnding(QSessionManager& manager);

    std::function<void()> onEnding_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};
