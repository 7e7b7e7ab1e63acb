/*
 * Brings the frame's window up and runs Qt's event loop until it is told to quit, keeping the exit
 * code for the caller. displayAvailable() judges from environment variables alone, so it works
 * before an application object exists.
 */
#include "app/MessageLoop.h"

#include "app/AppFrame.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

bool MessageLoop::run(AppFrame& frame, EventListener& listener) {
    frame.addListener(&listener);
    frame.createWindow(-1, -1);
    // The window itself decides whether start-up went well; createWindow()'s result is not looked
    // at.
    if (!frame.window()) {
        const QString text =
            QCoreApplication::translate("main", "zelvo: cannot open the game window");
        std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
        exitCode_ = 1;
        return false;
    }
    // The loop ends only when the frame says so (close agreed, or quit posted).
    QApplication::setQuitOnLastWindowClosed(false);
    frame.show();
    exitCode_ = QApplication::exec();
    return true;
}

namespace {
[[maybe_unused]] bool platformUsable(const QString& entry) { // not on Windows
    // An entry may carry plugin arguments after a colon: "xcb:x" is judged as "xcb".
    const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name.isEmpty())
        return false;
    if (name == QLatin1String("xcb"))
        return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (name.startsWith(QLatin1String("wayland")))
        return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return true; // offscreen, minimal, eglfs, vnc and the other platforms need no display variable
}
} // namespace

bool MessageLoop::displayAvailable() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    const QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platforms.isEmpty()) {
        // Qt tries the listed platforms in turn, so one usable entry is enough: "wayland;xcb" with
        // only DISPLAY set fails on the first and passes on the second.
        for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (platformUsable(entry))
                return true;
        return false;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}
