#pragma once
// The main window itself. It shows the frame's front canvas and turns Qt's
// events into the frame's dispatch calls. Areas invalidated through the frame
// run the paint path before they are shown; a flush only shows the front
// canvas as it stands, so what a screen drew straight into it survives.
// At a zoom above 1 every game pixel is shown as a square of zoom × zoom
// screen pixels; areas and mouse positions stay in game pixels.
#include <QByteArray>
#include <QRegion>
#include <QWidget>

class AppFrame;
class QMimeData;

class FrameWidget : public QWidget {
    Q_OBJECT
  public:
    FrameWidget(AppFrame& frame, int clientWidth, int clientHeight, Qt::WindowFlags flags);

    AppFrame& frame() const { return frame_; }

    // The window is shown at zoom times the client size; its shaped buttons too.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // The client area in game pixels, whatever the zoom.
    QRect clientRect() const { return QRect(QPoint(0, 0), clientSize_); }

    void requestPaint(const QRegion& area, bool erase);
    void requestFlush();
    // Runs the paint path now for everything pending, as a synchronous update does.
    void paintPending();

    // Mouse positions as the frame hands them on: the low 16 bits of the
    // signed client coordinate, so x = -3 arrives as 65533.
    static unsigned toWord(qreal coordinate);
    // Screen pixels of the window to the game pixels they show.
    static unsigned toGameWord(qreal coordinate, int zoom);
    static unsigned keysOf(const QMouseEvent& event);
    // The key code a key press is handed on with; 0 for keys the game has no use for.
    static unsigned virtualKeyOf(const QKeyEvent& event);
    static unsigned keysOf(const QKeyEvent& event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A local file dragged over the window is offered to the screens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Tab and Shift+Tab are the screens' keys, not a walk through child widgets.
    bool focusNextPrevChild(bool next) override;

  private:
    void runPaintPath(const QRegion& area);
    static QString droppedFile(const QMimeData* data);
    static bool isDispatchedButton(Qt::MouseButton button);
    QRegion zoomed(const QRegion& gameArea) const;
    QRegion unzoomed(const QRegion& screenArea) const;

    AppFrame& frame_;
    QSize clientSize_;
    int zoom_ = 1;
    QRegion pending_;
    QRegion erasing_;
    // Where the start-up benchmark wants the time of the first paint; empty
    // (the usual case) or once written, nothing is logged.
    QByteArray firstPaintLog_;
    bool iconGiven_ = false;
};
