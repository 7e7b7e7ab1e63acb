#pragma once
// The game clock's second timer: it runs while the level is in play and no
// dialog stands over the board.
class AppFrame;
class EventListener;
class GameScreenHooks;

class GameClock {
  public:
    static constexpr int kClockTimer = 5003;
    class Hold;

    GameClock(AppFrame& frame, EventListener& timers);
    ~GameClock();
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    void follow(bool levelInPlay);
    bool isRunning() const;

  private:
    AppFrame& frame_;
    EventListener& timers_;
    bool held_ = false;
};

// While a dialog stands over the board the clock stops; afterwards it runs
// again only if the level is still in play, as the screen finds it then.
class GameClock::Hold {
  public:
    Hold(GameClock& clock, GameScreenHooks& screen);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

  private:
    GameClock& clock_;
    GameScreenHooks& screen_;
};
