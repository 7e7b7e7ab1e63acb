#pragma once
// The keys of the toolbar's commands, in one table: the game screen reads the
// keys it acts on from it, and the buttons' tooltips name them from it.
#include <span>
#include <string>

struct Shortcut {
    unsigned key;
    unsigned keys; // the modifiers that must be held, exactly
    int commandId;
};

class Shortcuts {
  public:
    static std::span<const Shortcut> all();
    // The command a key stands for with these modifiers held; none for 0.
    static int commandOf(unsigned key, unsigned keys);
    // The modifiers a shortcut names (Shift and Ctrl) among those held.
    static unsigned modifiersOf(unsigned keys);
    // As a player reads it: "P", "F1", "Esc", "Ctrl+Shift+Z".
    static std::string textOf(const Shortcut& shortcut);
    // Every key of the command, in table order: "Ctrl+Q or Esc"; empty for none.
    static std::string namesOf(int commandId);
};
