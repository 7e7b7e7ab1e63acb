/*
 * On each show event, lets the base class size the box, then picks a window to stand over and
 * moves the box there, using that window's screen area. Without such a window or screen the box is
 * not moved.
 */
#include "platform/CentredMessageBox.h"

#include "platform/MessageBoxPlacement.h"

#include <QApplication>
#include <QScreen>

namespace {
// QRect::right() is left + width - 1; the sum gives the exclusive edge, so left 10 and width 5
// give 15.
Rect toRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
} // namespace

void CentredMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event); // sizes the box to its text
    if (QWidget* foreground = foregroundWindow())
        centreOver(*foreground);
}

QWidget* CentredMessageBox::foregroundWindow() const {
    QWidget* active = QApplication::activeWindow();
    if (active && active != this)
        return active;
    return parentWidget() ? parentWidget()->window() : nullptr;
}

void CentredMessageBox::centreOver(const QWidget& foreground) {
    QScreen* screen = foreground.screen();
    if (!screen)
        return;
    const QSize box = frameGeometry().size();
    const Point at =
        MessageBoxPlacement::centredPosition(toRect(foreground.frameGeometry()), box.width(),
                                             box.height(), toRect(screen->availableGeometry()));
    move(at.x, at.y);
}
