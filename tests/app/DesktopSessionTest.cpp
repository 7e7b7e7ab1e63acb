// Which platform the game asks Qt for, and the fixed window that never maximises.
#include "app/DesktopSession.h"
#include "app/GameApp.h"
#include "support/TestDoubles.h"

#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

TEST(DesktopSession, WaylandSessionsGetTheNativePlatform) {
    struct Case {
        const char* chosen;
        const char* session;
        const char* wayland;
        const char* x11;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "wayland", "wayland-0", ":0", "wayland;xcb"},  // X11 too: Wayland first
        {nullptr, nullptr, "wayland-0", nullptr, "wayland;xcb"}, // Wayland alone
        {nullptr, "x11", "wayland-0", ":0", ""},                 // an X11 session stays on X11
        {nullptr, nullptr, "wayland-0", ":0", ""},               // no session said: as before
        {nullptr, "wayland", nullptr, ":0", ""},                 // no Wayland display to use
        {nullptr, "wayland", "", ":0", ""},
        {"xcb", "wayland", "wayland-0", ":0", ""}, // the user's choice stands
        {"offscreen", nullptr, "wayland-0", nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(DesktopSession::platformFor(c.chosen, c.session, c.wayland, c.x11), c.expected)
            << (c.session ? c.session : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.x11 ? c.x11 : "-");
}

// A title bar drawn by the program (Qt's own on Wayland) offers to maximise
// whatever the window asks: the window stays at its size.
TEST(DesktopSession, TheWindowNeverMaximises) {
    TempSettingsFile file;
    ScriptedPrompter prompter;
    RecordingSoundPlayer sound;
    GameApp app(GameAppOptions{file.path(), &prompter, &sound});
    ASSERT_TRUE(app.createWindow());
    app.show();
    const QSize size = app.window()->size();
    app.window()->setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(app.window()->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(app.window()->size(), size);
}
