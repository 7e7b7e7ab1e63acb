#pragma once
// After the intro, a game that ended without the player's choice is offered
// once: "Your last game was interrupted. Continue it?". Yes goes straight on
// with it; No forgets it. A record that is no game of ours is passed over
// without a question and left for the next keep to replace.
class GameApp;
class ScreenController;

class KeptGameOffer {
  public:
    // Whether there is a game to ask about.
    static bool waiting(GameApp& app);
    // The question itself; true when the kept game has started.
    static bool ask(ScreenController& controller, GameApp& app);
};
