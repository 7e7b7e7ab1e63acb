/*
 * Moves a focus index over the menu's buttons by keyboard, passes the focus and the spoken texts
 * on to them, and draws a ring around the focused one. A key that moves the focus updates focus_,
 * tells the buttons, and invalidates the whole window, since the ring is painted by the menu
 * outside the button. Return and Space end in onCommand with the focused button's id.
 */
#include "screens/MenuScreen.h"

#include "app/EventListener.h"
#include "app/GameApp.h"

#include <QCoreApplication>
#include <QRegion>
#include <array>

namespace {

// The screen readers' name and description of each button, in English;
// translated as they are given to the buttons.
struct ButtonWords {
    int commandId;
    const char* name;
    const char* description;
};

// Matched by commandId in describeButtons, so the order need not be that of buttons_, but a button
// without an entry gets no text.
constexpr std::array<ButtonWords, 7> kWords{{
    {MenuScreen::kPlayGame, QT_TRANSLATE_NOOP("MenuScreen", "Play game"),
     QT_TRANSLATE_NOOP("MenuScreen", "Start the table of 24 levels from the first")},
    {MenuScreen::kPlayLevel, QT_TRANSLATE_NOOP("MenuScreen", "Play level"),
     QT_TRANSLATE_NOOP("MenuScreen", "Choose a shape, a picture and a tile size for one level")},
    {MenuScreen::kLoadGame, QT_TRANSLATE_NOOP("MenuScreen", "Load game"),
     QT_TRANSLATE_NOOP("MenuScreen", "Go on with the saved game")},
    {MenuScreen::kUpdate, QT_TRANSLATE_NOOP("MenuScreen", "Update"),
     QT_TRANSLATE_NOOP("MenuScreen", "Open the maker's page about updates")},
    {MenuScreen::kQuit, QT_TRANSLATE_NOOP("MenuScreen", "Quit"),
     QT_TRANSLATE_NOOP("MenuScreen", "End zelvo")},
    {MenuScreen::kRecords, QT_TRANSLATE_NOOP("MenuScreen", "Records"),
     QT_TRANSLATE_NOOP("MenuScreen", "Show the best time and the fewest moves of every level")},
    {MenuScreen::kDayPuzzle, QT_TRANSLATE_NOOP("MenuScreen", "Puzzle of the day"),
     QT_TRANSLATE_NOOP("MenuScreen", "Play today's board, the same for every player on this date")},
}};

constexpr Colour kRingDark = rgb(20, 14, 8);
// White between dark edges stands out on every face, the orange one too.
constexpr Colour kRingLight = rgb(255, 255, 255);

// The region grown by one pixel in each of the four directions, n times.
QRegion grown(const QRegion& region, int n) {
    QRegion out = region;
    // Each pass shifts the region as it stood before the pass, so it grows by exactly one pixel a
    // side. A single pixel becomes a cross of 5 after one pass and a diamond of 13 after two.
    for (int i = 0; i < n; ++i)
        out = out.united(out.translated(1, 0))
                  .united(out.translated(-1, 0))
                  .united(out.translated(0, 1))
                  .united(out.translated(0, -1));
    return out;
}

void fillRegion(Canvas& dc, const QRegion& region, Colour colour) {
    // QRect::right() is left + width - 1, while Rect wants the edge just past the last pixel,
    // hence the sums.
    for (const QRect& r : region)
        dc.fill({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, colour);
}

} // namespace

void MenuScreen::describeButtons() {
    for (ShapedButton& button : buttons_)
        for (const ButtonWords& words : kWords)
            if (words.commandId == button.commandId())
                button.setAccessibleText(
                    QCoreApplication::translate("MenuScreen", words.name),
                    QCoreApplication::translate("MenuScreen", words.description));
}

// Tab, Right and Down go forwards through the buttons, Shift+Tab, Left and Up
// back; a disabled button is passed over.
bool MenuScreen::onKeyDown(unsigned key, unsigned keys) {
    const bool shift = keys & MouseKeys::Shift;
    switch (key) {
    case VirtualKey::Tab:
        moveFocus(shift ? -1 : 1);
        return true;
    case VirtualKey::Right:
    case VirtualKey::Down:
        moveFocus(1);
        return true;
    case VirtualKey::Left:
    case VirtualKey::Up:
        moveFocus(-1);
        return true;
    case VirtualKey::Return:
    case VirtualKey::Space:
        if (!buttons_[focus_].isEnabled())
            return false;
        return onCommand(buttons_[focus_].commandId(), 0, 0);
    default:
        return false;
    }
}

void MenuScreen::moveFocus(int step) {
    const size_t count = buttons_.size();
    size_t next = focus_;
    for (size_t tried = 0; tried < count; ++tried) {
        // Adding count keeps the sum from going below zero: with 7 buttons, back from 0 gives (0 +
        // 7 - 1) % 7 = 6. After count steps the search is at its start again, so it ends even when
        // every button is disabled.
        next = size_t(int(next) + int(count) + step) % count;
        if (buttons_[next].isEnabled())
            break;
    }
    focus_ = next;
    tellKeyboardFocus(true);
    const Rect whole{0, 0, app().clientWidth(), app().clientHeight()};
    app().invalidate(&whole);
}

void MenuScreen::tellKeyboardFocus(bool shown) {
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].setKeyboardFocus(shown && i == focus_);
}

// Just outside the focused button's own shape, where the menu's picture shows.
void MenuScreen::drawFocusRing(Canvas& dc) const {
    const QRegion shape = buttons_[focus_].shapeInParent();
    if (shape.isEmpty())
        return;
    // Nested shapes 1, 5 and 6 pixels larger than the button; their differences leave bands 1, 4
    // and 1 wide and do not touch the button itself.
    const QRegion inner = grown(shape, 1);
    const QRegion light = grown(inner, 4);
    fillRegion(dc, grown(light, 1) - light, kRingDark);
    fillRegion(dc, light - inner, kRingLight);
    fillRegion(dc, inner - shape, kRingDark);
}
