/*
 * Looks up the toolbar's keys in one constant table, in both directions: from a pressed key to its
 * command, and from a command to the text naming its keys. Both read the same rows, so a changed
 * row alters the behaviour and the tooltip together.
 */
#include "game/Shortcuts.h"

#include "app/EventListener.h"
#include "game/Toolbar.h"

#include <QCoreApplication>

#include <array>

namespace {
// Row order decides the order in namesOf: redo reads "Ctrl+Shift+Z or Ctrl+Y".
constexpr std::array<Shortcut, 12> kShortcuts{{
    {'P', 0, Toolbar::kPauseCommand},
    {'M', 0, Toolbar::kMuteCommand},
    {VirtualKey::F1, 0, Toolbar::kHelpCommand},
    {'O', 0, Toolbar::kOptionsCommand},
    {'H', 0, Toolbar::kHintCommand},
    {'S', 0, Toolbar::kSolutionCommand},
    {'Z', MouseKeys::Control, Toolbar::kUndoCommand},
    {'Z', MouseKeys::Control | MouseKeys::Shift, Toolbar::kRedoCommand},
    {'Y', MouseKeys::Control, Toolbar::kRedoCommand},
    {'Q', MouseKeys::Control, Toolbar::kLeaveCommand},
    {VirtualKey::Escape, 0, Toolbar::kLeaveCommand},
    {'R', 0, Toolbar::kRestartCommand},
}};

struct KeyName {
    unsigned key;
    const char* name;
};

// Keys that are no letter go by their name on the keyboard, the same in every
// language (the keys are labelled so).
constexpr std::array<KeyName, 2> kKeyNames{{{VirtualKey::F1, "F1"}, {VirtualKey::Escape, "Esc"}}};

std::string nameOf(unsigned key) {
    for (const KeyName& entry : kKeyNames)
        if (entry.key == key)
            return entry.name;
    // Other keys in the table are capital letters, whose code is the character itself.
    return std::string(1, char(key));
}
} // namespace

std::span<const Shortcut> Shortcuts::all() {
    return kShortcuts;
}

int Shortcuts::commandOf(unsigned key, unsigned keys) {
    for (const Shortcut& entry : kShortcuts) {
        // The modifiers must match exactly, or Ctrl+Shift+Z would find undo first and plain P
        // would also answer to Ctrl+P.
        if (entry.key == key && entry.keys == modifiersOf(keys))
            return entry.commandId;
    }
    return 0;
}

unsigned Shortcuts::modifiersOf(unsigned keys) {
    // Other bits are dropped so that they cannot spoil the exact comparison in commandOf.
    return keys & (MouseKeys::Shift | MouseKeys::Control);
}

std::string Shortcuts::textOf(const Shortcut& shortcut) {
    std::string text;
    if (shortcut.keys & MouseKeys::Control)
        text += "Ctrl+";
    if (shortcut.keys & MouseKeys::Shift)
        text += "Shift+";
    return text + nameOf(shortcut.key);
}

std::string Shortcuts::namesOf(int commandId) {
    std::string names;
    for (const Shortcut& shortcut : kShortcuts) {
        if (shortcut.commandId != commandId)
            continue;
        // Each further key wraps the text so far, so three keys would read "A or B or C".
        names = names.empty() ? textOf(shortcut)
                              //: Two keys that do the same: "Ctrl+Q or Esc".
                              : QCoreApplication::translate("Shortcuts", "%1 or %2")
                                    .arg(QString::fromStdString(names),
                                         QString::fromStdString(textOf(shortcut)))
                                    .toStdString();
    }
    return names;
}
