/*
 * Filters key events so that the key which stops the solution has no other effect. stoppingKey_
 * ties its events together: it is set on stopping and cleared by the release.
 */
#include "game/SolutionKeyStop.h"

#include <QEvent>
#include <QKeyEvent>

bool SolutionKeyStop::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::KeyRelease) {
        // A held key can send auto-repeat releases too; those must not end the swallowing early.
        if (key.key() == stoppingKey_ && !key.isAutoRepeat())
            stoppingKey_ = 0;
        return false;
    }
    if (solving_()) {
        stop_();
        stoppingKey_ = key.key();
    } else if (!stillStopping(key.key())) {
        return false;
    }
    event->accept();
    return true;
}

bool SolutionKeyStop::stillStopping(int key) const {
    if (stoppingKey_ == 0)
        return false;
    return key == stoppingKey_ || isModifier(stoppingKey_);
}

bool SolutionKeyStop::isModifier(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta;
}
