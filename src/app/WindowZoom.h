#pragma once
// The window's zoom: 1, 2 or 3 screen pixels for each pixel of the game.
#include <QRegion>
#include <QSize>

class QKeyEvent;

class WindowZoom {
  public:
    static constexpr int kSmallest = 1;
    static constexpr int kLargest = 3;

    static bool isValid(int zoom) { return zoom >= kSmallest && zoom <= kLargest; }
    // The largest zoom whose window, with its title bar and borders and a
    // margin, fits in the available area; 1 when none does. Qt counts both
    // sizes in device-independent pixels, so a screen's device pixel ratio
    // (a 1× window is already 1074 device pixels wide at a ratio of 2) is
    // part of the available size it reports.
    static int largestFitting(QSize client, QSize available);
    // The stored choice when it is a zoom that fits the screen, else the largest that does.
    static int chosen(int stored, QSize client, QSize available);
    // Game pixels to screen pixels: every pixel becomes a zoom × zoom square.
    static QRegion enlarged(const QRegion& gameArea, int zoom);
    // Screen pixels to the game pixels that any of them show.
    static QRegion reduced(const QRegion& screenArea, int zoom);

    // +1 for Ctrl++ (also Ctrl+= and the keypad's +), -1 for Ctrl+-, else 0.
    static int stepFor(const QKeyEvent& event);
};
