#pragma once
// What the main window does with its events: it calls every listener in the
// order they were added and combines the answers (OR for handled, AND for
// may-close). Base versions return the fixed defaults.
#include "platform/Canvas.h"
#include "core/Geometry.h"

#include <QString>
#include <cstdint>

class GameApp;

// Key-state flags of mouse events.
namespace MouseKeys {
constexpr unsigned LeftButton = 0x0001;
constexpr unsigned RightButton = 0x0002;
constexpr unsigned Shift = 0x0004;
constexpr unsigned Control = 0x0008;
constexpr unsigned MiddleButton = 0x0010;
} // namespace MouseKeys

// Key codes of key-down events, as the window hands them on. Letters are their
// capital ASCII codes. The keypad's digits arrive as the keys printed beside them
// (8 Up, 7 Home, 9 PageUp, 1 End, 3 PageDown ...), whatever Num Lock says.
namespace VirtualKey {
constexpr unsigned Tab = 0x09;
constexpr unsigned Return = 0x0D;
constexpr unsigned Escape = 0x1B;
constexpr unsigned Space = 0x20;
constexpr unsigned PageUp = 0x21;
constexpr unsigned PageDown = 0x22;
constexpr unsigned End = 0x23;
constexpr unsigned Home = 0x24;
constexpr unsigned Left = 0x25;
constexpr unsigned Up = 0x26;
constexpr unsigned Right = 0x27;
constexpr unsigned Down = 0x28;
constexpr unsigned F1 = 0x70;
} // namespace VirtualKey

// Mouse coordinates are unsigned 16-bit client pixels: left of the window a
// drag arrives as a number near 65535, not as a negative one.
class EventListener {
public:
    virtual ~EventListener() = default;

    virtual bool onClose() { return true; }
    virtual bool onCommand(int /*id*/, int /*notifyCode*/, std::intptr_t /*control*/) {
        return false;
    }
    virtual bool onPaint(Canvas& /*dc*/, const Rect* /*updateRect*/) { return true; }
    virtual bool onMouseDown(unsigned /*keys*/, unsigned /*x*/, unsigned /*y*/) { return false; }
    virtual bool onMouseDrag(unsigned /*keys*/, unsigned /*x*/, unsigned /*y*/) { return false; }
    virtual bool onMouseMove(unsigned /*keys*/, unsigned /*x*/, unsigned /*y*/) { return false; }
    virtual bool onMouseUp(unsigned /*keys*/, unsigned /*x*/, unsigned /*y*/) { return false; }
    // keys: the MouseKeys Shift and Control flags held with the key.
    virtual bool onKeyDown(unsigned /*key*/, unsigned /*keys*/) { return false; }
    virtual bool onShow(int /*showCommand*/) { return false; }
    virtual bool onTimer(int /*timerId*/, std::intptr_t /*param*/) { return false; }
    virtual bool onDraw(Canvas& /*dc*/) { return false; }
    // A file dropped on the window; onlyAsk: whether it would be taken, nothing done.
    virtual bool onFileDrop(const QString& /*path*/, bool /*onlyAsk*/) { return false; }

    GameApp* owner = nullptr; // set when a GameApp adds it
};
