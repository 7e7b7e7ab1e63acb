/*
 * Turns changes in the game into records for the writer, either at once or when a single-shot
 * timer runs out; ending_ shuts off further records for good.
 */
#include "session/GameKeeper.h"

GameKeeper::GameKeeper(KeptGameStore store, Snapshot snapshot)
    : snapshot_(std::move(snapshot)), writer_(std::move(store)) {
    soon_.setSingleShot(true);
    soon_.setInterval(kGapMs);
    QObject::connect(&soon_, &QTimer::timeout, [this] { keep(); });
}

void GameKeeper::changed() {
    // A running timer is not restarted, so steady changes cannot put the record off.
    if (!ending_ && !soon_.isActive())
        soon_.start();
}

void GameKeeper::keepNow() {
    soon_.stop();
    keep();
}

void GameKeeper::clockTicked(int seconds) {
    if (seconds % kClockSeconds == 0)
        changed();
}

void GameKeeper::forget() {
    if (ending_)
        return;
    soon_.stop();
    writer_.post(std::nullopt);
}

void GameKeeper::keep() {
    if (!ending_)
        writer_.post(snapshot_());
}

void GameKeeper::flush() {
    if (soon_.isActive()) {
        soon_.stop();
        keep();
    }
    writer_.flush();
}

void GameKeeper::endingNow() {
    if (ending_)
        return;
    soon_.stop();
    // keep() refuses from here on, so the last record is posted directly.
    ending_ = true;
    // No game here (the intro, the menu) leaves a kept one alone.
    if (std::optional<KeptGameRecord> record = snapshot_())
        writer_.post(std::move(record));
    writer_.flush();
}
