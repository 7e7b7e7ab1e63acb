#pragma once
// Start-up and the event loop: the listener is added, the window created and
// shown (painted once before the listener hears onShow), then events run
// until the loop is told to quit.
class AppFrame;
class EventListener;

class MessageLoop {
  public:
    // False, with exit code 1 and a line on stderr, when there is no window.
    bool run(AppFrame& frame, EventListener& listener);
    int exitCode() const { return exitCode_; }

    // Whether a window can be opened at all; checked before the application
    // object exists, since without a display Qt gives up inside its constructor.
    static bool displayAvailable();

  private:
    int exitCode_ = 0;
};
