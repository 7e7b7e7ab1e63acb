#pragma once
// The generic frame: one fixed-size main window, the listener list, the timer
// table by id, the 640 x 480 back buffer that every screen paints into, and an
// optional background picture. Qt events are turned into listener calls by the
// dispatch functions below, which tests may also call directly.
#include "app/CanvasReadouts.h"
#include "app/EventListener.h"
#include "platform/Canvas.h"
#include "core/Geometry.h"
#include "platform/Picture.h"

#include <QRegion>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QWidget;
class FrameWidget;
class TimerTable;

class AppFrame {
  public:
    AppFrame();
    virtual ~AppFrame();
    AppFrame(const AppFrame&) = delete;
    AppFrame& operator=(const AppFrame&) = delete;

    // Creates the main window with a client area of exactly that size; false if it cannot.
    virtual bool createWindow(int clientWidth, int clientHeight);
    // Shows and paints the window once, then issues onShow(5) to every listener.
    bool show();
    bool addListener(EventListener* listener); // then welcome(listener)
    // Binds the id to the listener (replacing any) and (re)starts it with the interval.
    bool addTimer(int timerId, int intervalMs, EventListener* listener);
    void removeTimer(int timerId); // unknown ids change nothing
    bool isTimerBound(int timerId) const;
    int timerInterval(int timerId) const; // 0 when the id is not running
    // Asks for a paint of the rectangle (null: the whole client area), no erasing.
    bool invalidate(const Rect* rect = nullptr);
    bool invalidateRegion(const QRegion& region);
    void setBackgroundImage(const Picture& image);
    void setBackgroundColour(Colour colour);
    Colour backgroundColour() const { return backgroundColour_; }
    void setStyle(unsigned style) { style_ = style; }

    // Shows the window at 1, 2 or 3 screen pixels per game pixel; everything the
    // screens see (sizes, areas, mouse positions) stays in game pixels. False,
    // and nothing changes, for any other zoom.
    bool setZoom(int zoom);
    int zoom() const { return zoom_; }
    // A change asked for by the player (keyboard); the game also keeps it.
    virtual bool changeZoom(int zoom) { return setZoom(zoom); }
    // The largest zoom a player may choose: 3 unless the screen is too small.
    virtual int largestZoom() const;
    // The frame whose main window this is; null for any other widget.
    static AppFrame* owning(const QWidget* window);

    // What a screen reader finds on the canvas: texts over areas in game
    // pixels, by the screen's own ids (see CanvasReadouts). Nothing without a window.
    void setReadout(int id, ReadoutRole role, const Rect& area, const QString& text);
    void focusReadout(int id); // -1: none
    void clearReadouts();
    QString readout(int id) const;

    QWidget* window() const;
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    // What the window shows. Drawing into it appears at the next flush, without
    // the paint path; the next paint of an area draws over it again.
    Canvas& windowDC();
    Canvas& backBuffer();

    // The window procedure, event by event.
    bool dispatchClose(); // true when every listener agreed (the window is then destroyed)
    bool dispatchCommand(int id, int notifyCode, std::intptr_t control);
    void dispatchPaint(const Rect& updateRect); // back buffer, listeners, copy to windowDC
    bool dispatchMouseDown(unsigned keys, unsigned x, unsigned y); // takes the capture
    bool dispatchMouseMove(unsigned keys, unsigned x, unsigned y); // drag when a button is held
    bool dispatchMouseUp(unsigned keys, unsigned x, unsigned y);   // releases the capture
    bool dispatchKeyDown(unsigned key, unsigned keys);
    bool hasCapture() const { return capture_; }
    bool dispatchTimer(int timerId, std::intptr_t param = 0); // false for an unbound id
    // A file dropped on the window: true when a listener takes it (onlyAsk: would take it).
    bool dispatchFileDrop(const QString& path, bool onlyAsk);
    // Ends the message loop with the exit code (posted: runs after the current event).
    void postQuit(int exitCode);

  protected:
    unsigned style() const { return style_; }
    // A listener just added; the frame that owns the game tells it so.
    virtual void welcome(EventListener& /*listener*/) {}

  private:
    friend class FrameWidget;
    const QRegion& regionOf(const Rect& rect);
    void paintArea(const QRegion& area);
    void paintBackBuffer(const Rect& updateRect);
    void copyToFront(const QRegion& area);
    void copyRectToFront(const Rect& rect);
    Canvas& frontCanvas();
    void giveIcon();
    void destroyWindow();

    std::vector<EventListener*> listeners_;
    std::map<int, EventListener*> timerListeners_;
    std::unique_ptr<TimerTable> timers_;
    std::unique_ptr<FrameWidget> widget_;
    Canvas backBuffer_;
    Canvas front_;
    // The areas asked for lately, each with its region (see regionOf).
    std::array<std::pair<Rect, QRegion>, 4> askedAreas_{};
    size_t nextAskedArea_ = 0;
    Picture background_;
    Colour backgroundColour_ = kBlack;
    unsigned style_ = 0x00CF0000;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool capture_ = false;
    int zoom_ = 1;
};
