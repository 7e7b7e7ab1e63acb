/*
 * Builds the game screen's ten round buttons from constant layouts and keeps their enabled,
 * visible and toggled states in step with the game. build loads the faces, then creates each
 * button with its command id, clickable ellipse and a tooltip whose keys come from Shortcuts.
 * After that sync, setVisible and showMuted pass the game's state on to the buttons. The mute
 * button is the exception in build, being a toggle with two sets of faces.
 */
#include "game/Toolbar.h"

#include "game/Shortcuts.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QRegion>

namespace {
struct ToolbarButtonSpec {
    int commandId;
    // Position in the frame, as left, top, right and bottom.
    Rect rect;
    // Relative to the button's own corner: in the 42-pixel pause button it runs from 2 to 42.
    Rect ellipse;
    // Only marked for translation here; tooltipOf looks it up, so the context has to be "Toolbar"
    // in both places.
    const char* action; // the tooltip, before the keys that do the same (translated when shown)
};

// The button is 29 pixels wide and high, and its ellipse fills 27 of them each way.
constexpr ToolbarButtonSpec kLeaveSpec{Toolbar::kLeaveCommand,
                                       {496, 336, 525, 365},
                                       {2, 2, 29, 29},
                                       QT_TRANSLATE_NOOP("Toolbar", "Leave this game")};
constexpr ToolbarButtonSpec kHelpSpec{Toolbar::kHelpCommand,
                                      {389, 383, 416, 410},
                                      {2, 2, 27, 27},
                                      QT_TRANSLATE_NOOP("Toolbar", "Show the help screen")};
constexpr ToolbarButtonSpec kOptionsSpec{Toolbar::kOptionsCommand,
                                         {403, 411, 430, 438},
                                         {2, 2, 27, 27},
                                         QT_TRANSLATE_NOOP("Toolbar", "Display game options")};
constexpr ToolbarButtonSpec kPauseSpec{Toolbar::kPauseCommand,
                                       {422, 366, 464, 408},
                                       {2, 2, 42, 42},
                                       QT_TRANSLATE_NOOP("Toolbar", "Pause the game")};
constexpr ToolbarButtonSpec kMuteSpec{
    Toolbar::kMuteCommand,
    {435, 415, 462, 442},
    {2, 2, 27, 27},
    QT_TRANSLATE_NOOP("Toolbar", "Toggle muting of sound effects")};
// They sit in the ring round pause; the art's hollows are painted at the same places.
constexpr ToolbarButtonSpec kUndoSpec{Toolbar::kUndoCommand,
                                      {463, 402, 490, 429},
                                      {2, 2, 27, 27},
                                      QT_TRANSLATE_NOOP("Toolbar", "Undo")};
constexpr ToolbarButtonSpec kRedoSpec{Toolbar::kRedoCommand,
                                      {472, 372, 499, 399},
                                      {2, 2, 27, 27},
                                      QT_TRANSLATE_NOOP("Toolbar", "Redo")};
constexpr ToolbarButtonSpec kHintSpec{Toolbar::kHintCommand,
                                      {392, 352, 419, 379},
                                      {2, 2, 27, 27},
                                      QT_TRANSLATE_NOOP("Toolbar", "Hint")};
constexpr ToolbarButtonSpec kSolutionSpec{Toolbar::kSolutionCommand,
                                          {418, 333, 445, 360},
                                          {2, 2, 27, 27},
                                          QT_TRANSLATE_NOOP("Toolbar", "Show the solution")};
constexpr ToolbarButtonSpec kRestartSpec{
    Toolbar::kRestartCommand,
    {496, 408, 523, 435},
    {2, 2, 27, 27},
    QT_TRANSLATE_NOOP("Toolbar", "Restart the level from its scrambled start")};
// Faces by state: disabled, normal, pressed.
constexpr int kRestartFaces[3] = {372, 374, 373};
// The picture numbers do not rise with the state: normal is 318 and pressed is 317, so they cannot
// be worked out by counting on from the first.
constexpr int kUndoFaces[3] = {316, 318, 317};
constexpr int kRedoFaces[3] = {319, 321, 320};
constexpr int kHintFaces[3] = {360, 362, 361};
constexpr int kSolutionFaces[3] = {363, 365, 364};

QRegion ellipseRegion(const Rect& r) {
    // QRegion wants a width and height, not the far corner: {2, 2, 29, 29} becomes an ellipse of
    // 27 by 27 at (2, 2).
    return QRegion(r.left, r.top, r.width(), r.height(), QRegion::Ellipse);
}

// Two lookups are nested: the pattern, so that a language can arrange the parts its own way, and
// the action put into it. Redo gives "Redo (Ctrl+Shift+Z or Ctrl+Y)" in English.
QString tooltipOf(const ToolbarButtonSpec& layout) {
    //: A button's tooltip: what it does, then its keys, "Undo (Ctrl+Z or U)".
    return QCoreApplication::translate("Toolbar", "%1 (%2)")
        .arg(QCoreApplication::translate("Toolbar", layout.action),
             QString::fromStdString(Shortcuts::namesOf(layout.commandId)));
}

// The arguments follow the order of the face arrays: disabled, normal, pressed. Three plain ints
// are easily swapped without the compiler noticing.
void loadButtonFaces(ButtonImageSet& set, int disabled, int normal, int pressed) {
    set[ButtonState::Disabled] = Resources::picture("GIF", disabled);
    set[ButtonState::Normal] = Resources::picture("GIF", normal);
    set[ButtonState::Pressed] = Resources::picture("GIF", pressed);
}
} // namespace

void Toolbar::build(AppFrame& frame, bool muted) {
    // The image sets have to be filled first, as the buttons are created with pointers to them.
    loadImages();
    // What the nine plain buttons have in common; a new one needs a layout, an image set and a
    // call below.
    const auto build = [&frame](ShapedButton& button, const ToolbarButtonSpec& layout,
                                const ButtonImageSet& images) {
        button.create(frame, layout.rect, layout.commandId, &images, ellipseRegion(layout.ellipse));
        button.setTooltip(tooltipOf(layout));
    };
    build(leaveButton_, kLeaveSpec, leaveImages_);
    build(helpButton_, kHelpSpec, helpImages_);
    build(optionsButton_, kOptionsSpec, optionsImages_);
    build(pauseButton_, kPauseSpec, pauseImages_);
    build(undoButton_, kUndoSpec, undoImages_);
    build(redoButton_, kRedoSpec, redoImages_);
    build(hintButton_, kHintSpec, hintImages_);
    build(solutionButton_, kSolutionSpec, solutionImages_);
    build(restartButton_, kRestartSpec, restartImages_);
    // Toggled means sound on: the speaker face.
    muteButton_.createToggle(frame, kMuteSpec.rect, kMuteSpec.commandId, &soundOffImages_,
                             &soundOnImages_, !muted, ellipseRegion(kMuteSpec.ellipse));
    // Set separately because this button does not go through the lambda above.
    muteButton_.setTooltip(tooltipOf(kMuteSpec));
}

void Toolbar::loadImages() {
    // The mute button needs two full sets, one for each toggle state, so it has disabled and
    // pressed faces in both.
    loadButtonFaces(soundOffImages_, 259, 261, 260);
    loadButtonFaces(soundOnImages_, 271, 255, 272);
    loadButtonFaces(optionsImages_, 262, 264, 263);
    loadButtonFaces(pauseImages_, 265, 267, 266);
    loadButtonFaces(helpImages_, 256, 258, 257);
    loadButtonFaces(leaveImages_, 268, 270, 269);
    loadButtonFaces(undoImages_, kUndoFaces[0], kUndoFaces[1], kUndoFaces[2]);
    loadButtonFaces(redoImages_, kRedoFaces[0], kRedoFaces[1], kRedoFaces[2]);
    loadButtonFaces(hintImages_, kHintFaces[0], kHintFaces[1], kHintFaces[2]);
    loadButtonFaces(solutionImages_, kSolutionFaces[0], kSolutionFaces[1], kSolutionFaces[2]);
    loadButtonFaces(restartImages_, kRestartFaces[0], kRestartFaces[1], kRestartFaces[2]);
}

std::array<ShapedButton*, 5> Toolbar::inEnableOrder() {
    // These five depend on levelInPlay alone. The other five have conditions of their own, so sync
    // and setVisible name them one by one; a button left out of both groups would never be
    // updated.
    return {&muteButton_, &helpButton_, &pauseButton_, &leaveButton_, &optionsButton_};
}

void Toolbar::sync(bool levelInPlay, bool canUndo, bool canRedo, bool canHint, bool canRestart) {
    for (ShapedButton* button : inEnableOrder())
        button->setEnabled(levelInPlay);
    // levelInPlay overrules the rest: with it false the button is disabled even if there is a move
    // to undo.
    undoButton_.setEnabled(levelInPlay && canUndo);
    redoButton_.setEnabled(levelInPlay && canRedo);
    hintButton_.setEnabled(levelInPlay && canHint);
    // Shares canHint with the hint button, so the two are enabled and disabled together.
    solutionButton_.setEnabled(levelInPlay && canHint);
    restartButton_.setEnabled(levelInPlay && canRestart);
}

void Toolbar::setVisible(bool on) {
    for (ShapedButton* button : inEnableOrder())
        button->setVisible(on);
    // Has to name the same buttons as sync does, or one would stay on screen when the toolbar is
    // hidden.
    undoButton_.setVisible(on);
    redoButton_.setVisible(on);
    hintButton_.setVisible(on);
    solutionButton_.setVisible(on);
    restartButton_.setVisible(on);
}

void Toolbar::showMuted(bool muted) {
    // Inverted as in build, because toggled stands for sound on.
    muteButton_.setToggled(!muted);
}

const ShapedButton& Toolbar::button(int commandId) const {
    // The reference refers to a member of this toolbar and is valid only as long as the toolbar
    // is.
    switch (commandId) {
    case kHelpCommand:
        return helpButton_;
    case kOptionsCommand:
        return optionsButton_;
    case kPauseCommand:
        return pauseButton_;
    case kMuteCommand:
        return muteButton_;
    case kUndoCommand:
        return undoButton_;
    case kRedoCommand:
        return redoButton_;
    case kHintCommand:
        return hintButton_;
    case kSolutionCommand:
        return solutionButton_;
    case kRestartCommand:
        return restartButton_;
    // Takes kLeaveCommand and also an unknown id, so a caller gets a button back in either case
    // and cannot tell a wrong id from the result.
    default:
        return leaveButton_;
    }
}
