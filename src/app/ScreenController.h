#pragma once
// The one listener of the main window: owns the four screens, hands every
// event to the current one and moves between them by the fixed flow
// intro -> menu -> (help when AlwaysShowHelp is 1) -> game.
#include "app/EventListener.h"
#include "app/Screen.h"

#include <array>
#include <functional>
#include <memory>

class ScreenController : public EventListener {
public:
    // Makes the screen of an id; may return null (the slot then stays empty).
    using ScreenFactory =
        std::function<std::unique_ptr<Screen>(ScreenId, ScreenController&, GameApp&)>;

    explicit ScreenController(ScreenFactory factory = {});
    ~ScreenController() override;

    bool onClose() override;
    bool onCommand(int id, int notifyCode, std::intptr_t control) override;
    bool onPaint(Canvas& dc, const Rect* updateRect) override;
    bool onMouseDown(unsigned keys, unsigned x, unsigned y) override;
    bool onMouseDrag(unsigned keys, unsigned x, unsigned y) override;
    bool onMouseMove(unsigned keys, unsigned x, unsigned y) override;
    bool onMouseUp(unsigned keys, unsigned x, unsigned y) override;
    bool onKeyDown(unsigned key, unsigned keys) override;
    bool onShow(int showCommand) override; // creates Intro, Menu, Help, Game in that order
    bool onTimer(int timerId, std::intptr_t param) override;
    bool onDraw(Canvas& dc) override;
    bool onFileDrop(const QString& path, bool onlyAsk) override;

    void switchTo(ScreenId id);
    // Shown, it goes on as a menu that started a game would: no intro, no menu.
    void startWithGame() { startWithGame_ = true; }
    void next(ScreenId finished);

    ScreenId current() const { return current_; }
    Screen* screen(ScreenId id) const; // null for an empty slot or None

private:
    Screen* currentScreen() const;
    bool alwaysShowHelp() const;

    ScreenFactory factory_;
    std::array<std::unique_ptr<Screen>, 4> screens_;
    ScreenId current_ = ScreenId::None;
    bool startWithGame_ = false;
};
