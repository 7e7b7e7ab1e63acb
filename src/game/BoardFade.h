#pragma once
// How bright the board stands: a new level fades in from dark, and a press
// dims the board (brightening it again after), a step each tick of the
// screen's timer. The screen keeps the timer and paints the brightness.
class BoardFade {
  public:
    static constexpr float kDimmed = 0.4f;

    float brightness() const { return brightness_; }
    void setBrightness(float brightness) { brightness_ = brightness; }
    bool isPressFading() const { return pressFading_; }

    // From dark, as a level starts.
    void startFadeIn() { brightness_ = 0.0f; }
    // A tick of the fade-in; at once when the player wants no animation.
    void fadeInStep(bool animated);

    // Towards dim under a press, or back to bright; true when the ticks must start.
    bool startPress(bool dim, bool animated);
    // A tick of the press fade; true when it has come to rest (dim or bright).
    bool pressStep();
    // Bright at once; true when a press fade was running.
    bool stop();

  private:
    float brightness_ = 1.0f;
    float step_ = 0.0f;
    bool pressFading_ = false;
};
