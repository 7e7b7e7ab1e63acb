/*
 * Picks Qt's platform from the session's environment variables and passes it on through
 * QT_QPA_PLATFORM, which Qt reads while the application object is constructed.
 */
#include "app/DesktopSession.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace {
bool isSet(const char* value) {
    return value && *value;
}
} // namespace

const char* DesktopSession::platformFor(const char* chosen, const char* sessionType,
                                        const char* waylandDisplay, const char* x11Display) {
    if (isSet(chosen) || !isSet(waylandDisplay))
        return "";
    const bool waylandSession = isSet(sessionType) && std::strcmp(sessionType, "wayland") == 0;
    // With both displays set, only the session type "wayland" gives "wayland;xcb"; with no X
    // display any type does.
    return waylandSession || !isSet(x11Display) ? "wayland;xcb" : "";
}

void DesktopSession::choosePlatform() {
    const char* platform =
        platformFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_SESSION_TYPE"),
                    std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (*platform)
        qputenv("QT_QPA_PLATFORM", platform);
}

void DesktopSession::describeApplication() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}
