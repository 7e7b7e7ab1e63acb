/*
 * Checks the services between the game and the platform: sound and muting, message box placement,
 * prompts without a screen, wave lengths and the clock. The sound tests use a recording player, or
 * wave headers built in memory, so nothing has to be heard. The placement and header tests feed
 * static functions with plain values, including damaged ones.
 */
#include "app/GameApp.h"
#include "platform/MessageBoxPlacement.h"
#include "platform/QtPrompter.h"
#include "platform/QtSoundPlayer.h"
#include "platform/Resources.h"
#include "core/SteadyClock.h"
#include "support/TestDoubles.h"

#include <QDialog>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

TEST(PlaySound, MutedPlaysNothingAndSucceedsWhateverTheId) {
    TempSettingsFile file;
    ScriptedPrompter prompter;
    RecordingSoundPlayer sound;
    GameApp app({file.path(), &prompter, &sound});
    EXPECT_TRUE(app.playSound(274, SoundFlags::Async, true));
    // Even an id of -1 succeeds, because muting is decided before the player is asked.
    EXPECT_TRUE(app.playSound(-1, SoundFlags::Sync, true));
    EXPECT_TRUE(sound.plays.empty());
    app.playSound(275, SoundFlags::Async, false);
    app.playSound(274, SoundFlags::Sync, false);
    ASSERT_EQ(sound.plays.size(), 2u);
    EXPECT_EQ(sound.plays[0].id, 275);
    EXPECT_TRUE(sound.plays[0].async);
    EXPECT_FALSE(sound.plays[1].async);
}

TEST(CentredMessageBox, PositionTable) {
    struct Case {
        Rect foreground;
        int width, height;
        Rect desktop;
        Point expected;
    };
    const Rect desktop{0, 0, 1024, 768};
    // The first case by numbers: x is 100 + 537 / 2 - 200 / 2 = 268 with the half cut to a whole
    // number. Clamping to 0 comes before the right edge, so a box 1200 wide goes from -400 to 0
    // and then to 1024 - 1200 = -176.
    const Case cases[] = {
        {{100, 100, 637, 600}, 200, 100, desktop, {268, 300}}, // centred
        {{10, 10, 110, 110}, 51, 51, desktop, {35, 35}},       // each half truncated
        {{-400, -300, 100, 100}, 300, 200, desktop, {0, 0}},   // near the corner: clamped to 0
        {{0, 0, 400, 300},
         1200,
         100,
         desktop,
         {-176, 100}}, // wider than the desktop: right edge wins
        {{0, 0, 400, 300}, 100, 900, desktop, {150, -132}},     // taller: bottom edge wins
        {{900, 700, 1100, 800}, 200, 100, desktop, {824, 668}}, // pushed back inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBoxPlacement::centredPosition(c.foreground, c.width, c.height, c.desktop),
                  c.expected)
            << c.width << "x" << c.height;
}

TEST(QtPrompterHeadless, AnswersAtOnceWithTheDefaultButton) {
    QtPrompter prompter;
    ASSERT_FALSE(QtPrompter::canShowWindows()); // the tests run offscreen
    EXPECT_EQ(prompter.messageBox(nullptr, "t", "c", MessageBox::Ok | MessageBox::IconError),
              MessageBox::IdOk);
    EXPECT_EQ(
        prompter.centredMessageBox(nullptr, "q", "c", MessageBox::YesNo | MessageBox::IconQuestion),
        MessageBox::IdYes);
    QDialog dialog;
    // With no window to show, waiting for an answer would block forever, so the dialog counts as
    // rejected.
    EXPECT_EQ(prompter.execDialog(dialog), QDialog::Rejected);
}

QByteArray wave(quint32 byteRate, quint32 dataBytes, bool withFmt = true) {
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end.
    QByteArray bytes("RIFF\0\0\0\0WAVE", 12);
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    };
    if (withFmt) {
        bytes.append("fmt ");
        u32(16);
        bytes.append(QByteArray("\1\0\1\0", 4)); // PCM, mono
        u32(byteRate / 2);                       // sample rate
        u32(byteRate);
        bytes.append(QByteArray("\2\0\20\0", 4));
    }
    bytes.append("data");
    u32(dataBytes);
    // At most 64 bytes of sound follow, however many the header declares, so a right duration can
    // come only from the declared size.
    bytes.append(QByteArray(int(qMin<quint32>(dataBytes, 64)), '\0'));
    return bytes;
}

TEST(QtSoundPlayer, DurationComesFromTheHeaderAndDamagedHeadersGiveZero) {
    EXPECT_EQ(QtSoundPlayer::durationMs(wave(44100, 44100)), 1000);
    // 5512 * 1000 / 22050 is 249.98, cut to 249. The next case has a byte rate of 0, which must
    // not be divided by.
    EXPECT_EQ(QtSoundPlayer::durationMs(wave(22050, 5512)), 249);
    EXPECT_EQ(QtSoundPlayer::durationMs(wave(0, 100)), 0);
    EXPECT_EQ(QtSoundPlayer::durationMs(wave(44100, 100, false)), 0);
    // 30 bytes end in the middle of the byte rate, which starts at offset 28.
    EXPECT_EQ(QtSoundPlayer::durationMs(wave(44100, 44100).left(30)), 0);
    EXPECT_EQ(QtSoundPlayer::durationMs(QByteArray("RIFF")), 0);
    QByteArray hugeChunk = wave(44100, 44100);
    // The size field follows the 12-byte RIFF header and the 4-byte chunk name. Added to an offset
    // in 32 bits, this value would wrap round to a small one.
    qToLittleEndian<quint32>(0xFFFFFFF0u, hugeChunk.data() + 16); // fmt size far past the end
    EXPECT_EQ(QtSoundPlayer::durationMs(hugeChunk), 0);
}

TEST(QtSoundPlayer, EveryGameSoundHasALength) {
    for (int id : {273, 274, 275})
        EXPECT_GT(QtSoundPlayer::durationMs(Resources::data("WAVE", id)), 0) << id;
}

TEST(QtSoundPlayer, MissingResourceFailsSilently) {
    QtSoundPlayer player;
    EXPECT_FALSE(player.play(99999, true));
    EXPECT_FALSE(player.play(99999, false));
}

TEST(SteadyClock, NeverRunsBackwards) {
    SteadyClock clock;
    const long long first = clock.now();
    // Equal is allowed, as both readings may fall within the same tick.
    EXPECT_GE(clock.now(), first);
}

} // namespace
