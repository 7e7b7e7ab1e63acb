#pragma once
// The program's place on the desktop: the native platform of a Wayland
// session, and the name of its desktop entry, which Wayland compositors use
// for the window's icon and name. X11 sessions go on as before.
class DesktopSession {
  public:
    static constexpr const char* kDesktopFileName = "com.vantrope.zelvo";

    // Before the application is made. Unless QT_QPA_PLATFORM names one, a
    // Wayland session (or a Wayland display with no X display) gets the
    // Wayland platform, falling back to X11 where Qt's Wayland plug-in is missing.
    static void choosePlatform();
    // Which platform choosePlatform asks for; empty: Qt's own choice.
    static const char* platformFor(const char* chosen, const char* sessionType,
                                   const char* waylandDisplay, const char* x11Display);
    // Once the application exists.
    static void describeApplication();
};
