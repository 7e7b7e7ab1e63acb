#include "app/WindowZoom.h"

#include <QKeyEvent>
#include <algorithm>

namespace {
// Title bar and borders that a window manager adds, and room left around them
// so the window is never flush with the screen's edges.
constexpr int kDecorationWidth = 8;
constexpr int kDecorationHeight = 40;
constexpr int kMargin = 16;
} // namespace

int WindowZoom::largestFitting(QSize client, QSize available) {
    for (int zoom = kLargest; zoom > kSmallest; --zoom) {
        const int width = zoom * client.width() + kDecorationWidth + 2 * kMargin;
        const int height = zoom * client.height() + kDecorationHeight + 2 * kMargin;
        if (width <= available.width() && height <= available.height())
            return zoom;
    }
    return kSmallest;
}

int WindowZoom::chosen(int stored, QSize client, QSize available) {
    const int fitting = largestFitting(client, available);
    return isValid(stored) ? std::min(stored, fitting) : fitting;
}

QRegion WindowZoom::enlarged(const QRegion& gameArea, int zoom) {
    if (zoom == 1)
        return gameArea;
    QRegion screenArea;
    for (const QRect& r : gameArea)
        screenArea += QRect(r.x() * zoom, r.y() * zoom, r.width() * zoom, r.height() * zoom);
    return screenArea;
}

// Rounds outwards: a screen pixel that shows part of a game pixel needs all of it.
QRegion WindowZoom::reduced(const QRegion& screenArea, int zoom) {
    if (zoom == 1)
        return screenArea;
    const auto down = [zoom](int v) { return v >= 0 ? v / zoom : -((-v + zoom - 1) / zoom); };
    QRegion gameArea;
    for (const QRect& r : screenArea) {
        const int left = down(r.left());
        const int top = down(r.top());
        const int right = down(r.left() + r.width() - 1);
        const int bottom = down(r.top() + r.height() - 1);
        gameArea += QRect(left, top, right - left + 1, bottom - top + 1);
    }
    return gameArea;
}

int WindowZoom::stepFor(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier) || (event.modifiers() & Qt::AltModifier))
        return 0;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return 1;
    case Qt::Key_Minus:
        return -1;
    default:
        return 0;
    }
}
