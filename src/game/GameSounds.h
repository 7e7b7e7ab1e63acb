#pragma once
// The game screen's sounds and whether the player has muted them; the toolbar's
// mute button turns them off for this run of the program only.
class GameApp;

class GameSounds {
  public:
    static constexpr int kLevelStartSound = 273;
    static constexpr int kClickSound = 274;
    static constexpr int kMoveSound = 275;

    // Muted as the settings say.
    explicit GameSounds(GameApp& app);

    // Loads a level's sounds ahead, while the first level fades in.
    void prepare();
    void play(int soundId);
    bool isMuted() const { return muted_; }
    void toggleMuted() { muted_ = !muted_; }

  private:
    GameApp& app_;
    bool muted_;
};
