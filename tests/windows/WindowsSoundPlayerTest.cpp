#include "platform/windows/WindowsSoundPlayer.h"

#include <gtest/gtest.h>

// A missing sound is silence and says so, never the system's default beep.
TEST(WindowsSoundPlayerTest, AMissingSoundIsNotPlayed) {
    WindowsSoundPlayer player;
    player.prepare(9999);
    EXPECT_FALSE(player.play(9999, true));
    EXPECT_FALSE(player.play(9999, false));
}

TEST(WindowsSoundPlayerTest, TheSystemsPlayerIsWindowsOwn) {
    const auto player = SoundPlayer::makeForSystem();
    EXPECT_NE(dynamic_cast<WindowsSoundPlayer*>(player.get()), nullptr);
}
