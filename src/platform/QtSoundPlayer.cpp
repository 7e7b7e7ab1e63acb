/*
 * Plays WAVE resources through QSoundEffect objects kept by resource number, so a repeated sound
 * is not loaded again. play finds or makes the effect, stops the previous one and starts it; a
 * synchronous call then runs a local event loop until the sound ends. Effects are never removed
 * from effects_, which keeps the plain pointer playing_ valid.
 */
#include "platform/QtSoundPlayer.h"

#include "platform/Resources.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

namespace {
constexpr int kWaitMarginMs = 500;
constexpr int kLoadTimeoutMs = 2000;

quint32 readU32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
} // namespace

// Constructor and destructor stand here because destroying the map's unique_ptrs needs the
// complete QSoundEffect, which the header only declares.
QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

// Walks the chunks after the 12-byte RIFF header for the byte rate and the data size: 44100 bytes
// at 22050 a second give 2000 ms. The product is taken in 64 bits so it cannot overflow, and the
// result is capped at ten minutes.
int QtSoundPlayer::durationMs(const QByteArray& wave) {
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return 0;
    quint32 byteRate = 0;
    quint32 dataSize = 0;
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const QByteArray id = wave.mid(at, 4);
        const quint32 size = readU32(wave, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 12 && body + 12 <= wave.size())
            byteRate = readU32(wave, body + 8);
        else if (id == "data")
            dataSize = size;
        // Checked before moving on, so a size running past the end stops the walk; a data size
        // already read still counts.
        if (size > quint32(wave.size() - body))
            break;
        at = body + qsizetype(size) + (size & 1); // chunks are padded to even sizes
    }
    if (byteRate == 0)
        return 0;
    return int(qMin<quint64>(quint64(dataSize) * 1000 / byteRate, 600000));
}

QSoundEffect* QtSoundPlayer::effectFor(int resourceId) {
    auto found = effects_.find(resourceId);
    if (found != effects_.end())
        return found->second.get();
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl(QStringLiteral("qrc") + Resources::path("WAVE", resourceId)));
    return effects_.emplace(resourceId, std::move(effect)).first->second.get();
}

// Events are still handled during the wait. The loop is the context of the connections, so they
// end with it.
void QtSoundPlayer::waitForEnd(QSoundEffect& effect, int timeoutMs) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying())
            loop.quit();
    });
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Error)
            loop.quit();
    });
    timeout.start(timeoutMs);
    loop.exec();
}

void QtSoundPlayer::prepare(int resourceId) {
    if (Resources::exists("WAVE", resourceId) && !QMediaDevices::audioOutputs().isEmpty())
        effectFor(resourceId);
}

bool QtSoundPlayer::play(int resourceId, bool async) {
    const QByteArray wave = Resources::data("WAVE", resourceId);
    if (wave.isEmpty() || QMediaDevices::audioOutputs().isEmpty())
        return false;
    QSoundEffect* effect = effectFor(resourceId);
    if (effect->status() == QSoundEffect::Error)
        return false;
    // Stopped only once the new effect is known to be usable, so a failed call leaves the current
    // sound playing.
    if (playing_)
        playing_->stop();
    playing_ = effect;
    effect->play(); // a sound still loading starts once it has loaded
    // An effect neither playing nor loading might send no signal, and the wait would last its full
    // timeout. A sound of 2000 ms waits at most 4500.
    if (!async && (effect->isPlaying() || effect->status() == QSoundEffect::Loading))
        waitForEnd(*effect, durationMs(wave) + kWaitMarginMs + kLoadTimeoutMs);
    return true;
}
