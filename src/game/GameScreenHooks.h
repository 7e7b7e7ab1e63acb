#pragma once
// What a part of the game screen asks of the screen once it has changed what
// is shown: the parts act, the screen keeps the toolbar, clock, readers and
// repaints in step.
class GameScreenHooks {
  public:
    // The level is in play and no move is in flight.
    virtual bool acceptsPlay() const = 0;
    // The toolbar, the clock and the readers follow the session.
    virtual void syncPlayState() = 0;
    virtual void tellReaders() = 0;
    virtual void invalidateAll() = 0;
    virtual void invalidateBoard() = 0;
    // Sets a move in flight down at once, where the rules already have it.
    virtual void finishMove() = 0;
    virtual void setPaused(bool on) = 0;
    virtual void returnToMenu() = 0;
    // The options dialog; a change of the colour marks shows at once.
    virtual bool showOptions() = 0;

  protected:
    ~GameScreenHooks() = default;
};
