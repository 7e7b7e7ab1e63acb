#pragma once
// WAVE resources through Qt Multimedia, one effect per sound made on first
// use. A new sound cuts off the one playing; the synchronous form waits for
// the end, but never longer than the sound lasts plus a margin, and not at
// all when there is no audio output.
#include "platform/SoundPlayer.h"

#include <QByteArray>
#include <map>
#include <memory>

class QSoundEffect;

class QtSoundPlayer : public SoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    bool play(int resourceId, bool async) override;
    // Makes the sound's effect, which loads it in the background.
    void prepare(int resourceId) override;

    // The length of a RIFF WAVE in milliseconds; 0 when the header cannot be read.
    static int durationMs(const QByteArray& wave);

  private:
    QSoundEffect* effectFor(int resourceId);
    static void waitForEnd(QSoundEffect& effect, int timeoutMs);

    std::map<int, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};
