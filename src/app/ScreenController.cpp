/*
 * Passes window events to the current screen and moves between screens. Showing the window fills
 * the slots through the factory and enters the first screen; from then on each handler looks up
 * the current screen and returns its answer, or a default when the slot is empty. A screen that
 * has finished reports through next, which picks the follower and leaves the change to switchTo.
 * Before the window is shown there is no current screen, so events get the defaults.
 */
#include "app/ScreenController.h"

#include "app/GameApp.h"
#include "store/Settings.h"

namespace {

constexpr ScreenId kCreationOrder[] = {ScreenId::Intro, ScreenId::Menu, ScreenId::Help,
                                       ScreenId::Game};

// An id doubles as its index into the slots: Game (3) gives 3, while None (-1) stays -1 and must
// not be used as an index.
int slotOf(ScreenId id) {
    const int slot = static_cast<int>(id);
    return slot >= 0 && slot < 4 ? slot : -1;
}

} // namespace

ScreenController::ScreenController(ScreenFactory factory) : factory_(std::move(factory)) {}

ScreenController::~ScreenController() = default;

Screen* ScreenController::screen(ScreenId id) const {
    const int slot = slotOf(id);
    return slot < 0 ? nullptr : screens_[slot].get();
}

Screen* ScreenController::currentScreen() const {
    return screen(current_);
}

bool ScreenController::onClose() {
    Screen* s = currentScreen();
    // With no screen to object, closing is allowed; the other handlers answer false, meaning not
    // handled.
    return s ? s->onClose() : true;
}

bool ScreenController::onCommand(int id, int notifyCode, std::intptr_t control) {
    Screen* s = currentScreen();
    return s ? s->onCommand(id, notifyCode, control) : false;
}

bool ScreenController::onPaint(Canvas& dc, const Rect* updateRect) {
    Screen* s = currentScreen();
    return s ? s->onPaint(dc, updateRect) : false;
}

bool ScreenController::onMouseDown(unsigned keys, unsigned x, unsigned y) {
    Screen* s = currentScreen();
    return s ? s->onMouseDown(keys, x, y) : false;
}

bool ScreenController::onMouseDrag(unsigned keys, unsigned x, unsigned y) {
    Screen* s = currentScreen();
    return s ? s->onMouseDrag(keys, x, y) : false;
}

bool ScreenController::onMouseMove(unsigned keys, unsigned x, unsigned y) {
    Screen* s = currentScreen();
    return s ? s->onMouseMove(keys, x, y) : false;
}

bool ScreenController::onMouseUp(unsigned keys, unsigned x, unsigned y) {
    Screen* s = currentScreen();
    return s ? s->onMouseUp(keys, x, y) : false;
}

bool ScreenController::onKeyDown(unsigned key, unsigned keys) {
    Screen* s = currentScreen();
    return s ? s->onKeyDown(key, keys) : false;
}

bool ScreenController::onTimer(int timerId, std::intptr_t param) {
    Screen* s = currentScreen();
    return s ? s->onTimer(timerId, param) : false;
}

bool ScreenController::onDraw(Canvas& dc) {
    Screen* s = currentScreen();
    return s ? s->draw(dc) : false;
}

// Screens are made with the owner the main window gave us; without one (or
// without a factory) the slots stay empty and events get the defaults.
bool ScreenController::onShow(int /*showCommand*/) {
    if (factory_ && owner != nullptr) {
        for (ScreenId id : kCreationOrder)
            screens_[slotOf(id)] = factory_(id, *this, *owner);
    }
    // Reporting the menu as finished, though it was never entered, reuses the flow's choice
    // between help and game.
    if (startWithGame_)
        next(ScreenId::Menu);
    else
        switchTo(ScreenId::Intro);
    return true;
}

void ScreenController::switchTo(ScreenId id) {
    if (Screen* s = currentScreen())
        s->deactivate();
    // The order matters: the old screen is deactivated while it is still current, and the new one
    // is already current when it activates. The second lookup therefore finds a different screen.
    // An empty slot still becomes current, and switching to the same id deactivates and activates
    // that screen again.
    current_ = id;
    if (Screen* s = currentScreen())
        s->activate();
}

void ScreenController::next(ScreenId finished) {
    switch (finished) {
    case ScreenId::Intro:
        switchTo(ScreenId::Menu);
        break;
    case ScreenId::Menu:
        switchTo(alwaysShowHelp() ? ScreenId::Help : ScreenId::Game);
        break;
    case ScreenId::Help:
        switchTo(ScreenId::Game);
        break;
    // Game ends the flow, so a finished game or None changes nothing.
    default:
        break;
    }
}

bool ScreenController::alwaysShowHelp() const {
    return owner != nullptr && owner->settings().alwaysShowHelp();
}

bool ScreenController::onFileDrop(const QString& path, bool onlyAsk) {
    Screen* s = currentScreen();
    return s ? s->onFileDrop(path, onlyAsk) : false;
}
