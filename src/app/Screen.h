#pragma once
// A full-window screen. The controller hands each event to the one screen that
// is current; a screen recognises its own timer ids and returns false for others.
#include "platform/Canvas.h"
#include "core/Geometry.h"

#include <QString>
#include <cstdint>

class GameApp;
class ScreenController;

enum class ScreenId : int { Intro = 0, Menu = 1, Help = 2, Game = 3, None = -1 };

class Screen {
public:
    Screen(ScreenId id, ScreenController& controller, GameApp& app)
        : id_(id), controller_(controller), app_(app) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    virtual bool onCommand(int /*id*/, int /*notifyCode*/, std::intptr_t /*control*/) {
        return false;
    }
    virtual bool onClose() { return true; }
    virtual bool onPaint(Canvas& /*dc*/, const Rect* /*updateRect*/) { return false; }
    virtual bool onMouseDown(unsigned /*keys*/, unsigned /*x*/, unsigned /*y*/) { return false; }
    virtual bool onMouseDrag(unsigned /*keys*/, unsigned /*x*/, unsigned /*y*/) { return false; }
    virtual bool onMouseMove(unsigned /*keys*/, unsigned /*x*/, unsigned /*y*/) { return false; }
    virtual bool onMouseUp(unsigned /*keys*/, unsigned /*x*/, unsigned /*y*/) { return false; }
    virtual bool onTimer(int /*timerId*/, std::intptr_t /*param*/) { return false; }
    virtual bool onKeyDown(unsigned /*key*/, unsigned /*keys*/) { return false; }
    virtual bool activate() { return false; }
    virtual bool reserved() { return false; } // issued by nothing
    virtual bool deactivate() { return false; }
    virtual bool draw(Canvas& /*dc*/) { return false; }
    virtual bool onFileDrop(const QString& /*path*/, bool /*onlyAsk*/) { return false; }

    ScreenId id() const { return id_; }
    bool isActive() const { return active_; }

protected:
    void setActive(bool active) { active_ = active; }
    ScreenController& controller() const { return controller_; }
    GameApp& app() const { return app_; }

private:
    ScreenId id_;
    ScreenController& controller_;
    GameApp& app_;
    bool active_ = false;
};
