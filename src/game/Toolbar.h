#pragma once
// The game screen's round buttons: their pictures, where they sit, and which
// may be pressed. It is told what the level allows and never reads the level.
#include "app/ButtonImageSet.h"
#include "app/ShapedButton.h"

#include <array>

class AppFrame;

class Toolbar {
  public:
    static constexpr int kHelpCommand = 1228;
    static constexpr int kOptionsCommand = 1229;
    static constexpr int kMuteCommand = 1230;
    static constexpr int kPauseCommand = 1231;
    static constexpr int kLeaveCommand = 1232;
    static constexpr int kUndoCommand = 1233;
    static constexpr int kRedoCommand = 1234;
    static constexpr int kHintCommand = 1235;
    static constexpr int kSolutionCommand = 1236;
    static constexpr int kRestartCommand = 1237;

    // Loads the pictures and makes the buttons, hidden; the mute button shows
    // the speaker while the sound is on.
    void build(AppFrame& frame, bool muted);

    // Every button can be pressed while the level is in play; undo, redo, hint,
    // solution and restart only when the level allows them too.
    void sync(bool levelInPlay, bool canUndo, bool canRedo, bool canHint, bool canRestart = false);
    void setVisible(bool on);
    // A key has muted or unmuted the sound; a click has turned the button already.
    void showMuted(bool muted);

    // The button of a command; the leave button for an unknown one.
    const ShapedButton& button(int commandId) const;

  private:
    void loadImages();
    std::array<ShapedButton*, 5> inEnableOrder();

    ButtonImageSet soundOffImages_;
    ButtonImageSet soundOnImages_;
    ButtonImageSet optionsImages_;
    ButtonImageSet pauseImages_;
    ButtonImageSet helpImages_;
    ButtonImageSet leaveImages_;
    ButtonImageSet undoImages_;
    ButtonImageSet redoImages_;
    ButtonImageSet hintImages_;
    ButtonImageSet solutionImages_;
    ButtonImageSet restartImages_;
    ShapedButton leaveButton_;
    ShapedButton helpButton_;
    ShapedButton optionsButton_;
    ShapedButton pauseButton_;
    ShapedButton muteButton_;
    ShapedButton undoButton_;
    ShapedButton redoButton_;
    ShapedButton hintButton_;
    ShapedButton solutionButton_;
    ShapedButton restartButton_;
};
