#pragma once
// The running timers by game id. Ticks go back to the frame as
// dispatchTimer(id); which listener receives them is the frame's business.
// Needs no window, so timers work before and after the main window exists.
#include <QBasicTimer>
#include <QObject>
#include <map>

class AppFrame;

class TimerTable : public QObject {
    Q_OBJECT
  public:
    explicit TimerTable(AppFrame& frame) : frame_(frame) {}

    // Starts the id, or restarts it with the new interval if it runs already.
    bool start(int timerId, int intervalMs);
    void stop(int timerId);
    bool isRunning(int timerId) const;
    int interval(int timerId) const; // 0 when not running

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    struct Running {
        QBasicTimer timer;
        int intervalMs = 0;
    };
    AppFrame& frame_;
    std::map<int, Running> running_;
};
