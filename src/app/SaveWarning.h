#pragma once
// What the player reads when the settings can be neither kept nor made: the
// game plays on with what it holds.
class Prompter;

class SaveWarning {
  public:
    static void show(Prompter& prompter);
};
