#include "platform/QtSoundPlayerModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <chrono>
#include <cstdio>
#include <system_error>

// The installed module folder, relative to the program's folder.
#ifndef ZELVO_SOUND_MODULE_DIR
#define ZELVO_SOUND_MODULE_DIR "../lib/zelvo"
#endif

namespace {
const char* const kModuleName = "zelvo_sound.so";
const char* const kMakePlayer = "zelvo_sound_make_player";

using MakePlayer = void (*)(std::unique_ptr<SoundPlayer>&);

QString findModule(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString file = QDir(folder).filePath(QString::fromLatin1(kModuleName));
        if (QFileInfo::exists(file))
            return file;
    }
    return {};
}
} // namespace

QtSoundPlayerModule::QtSoundPlayerModule(QStringList folders)
    : folders_(std::move(folders)), receiver_(std::make_unique<QObject>()) {}

// The worker has finished before the receiver goes, so no news of it is left.
// A load deferred to this thread and never needed is not made now.
QtSoundPlayerModule::~QtSoundPlayerModule() {
    if (loaded_.valid() &&
        loaded_.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
        loaded_.wait();
    player_.reset(); // the module itself stays loaded, as Qt's plugins do
}

QStringList QtSoundPlayerModule::standardFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(programFolder + QStringLiteral("/" ZELVO_SOUND_MODULE_DIR)),
            programFolder};
}

void QtSoundPlayerModule::startLoading() {
    state_ = State::Loading;
    const QString file = findModule(folders_);
    if (file.isEmpty()) {
        finishLoading();
        return;
    }
    library_.setFileName(file);
    // Every symbol bound at load: a module that does not fit fails here, not at a call.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    auto load = [this] {
        const bool loaded = library_.load();
        QMetaObject::invokeMethod(
            receiver_.get(), [this] { finishLoading(); }, Qt::QueuedConnection);
        return loaded;
    };
    try {
        loaded_ = std::async(std::launch::async, load);
    } catch (const std::system_error&) { // no thread to spare: loaded here, once this event is done
        loaded_ = std::async(std::launch::deferred, std::move(load));
        QMetaObject::invokeMethod(
            receiver_.get(), [this] { finishLoading(); }, Qt::QueuedConnection);
    }
}

void QtSoundPlayerModule::finishLoading() {
    if (state_ != State::Loading)
        return; // a play got there first
    const bool loaded = loaded_.valid() && loaded_.get();
    const auto make =
        loaded ? reinterpret_cast<MakePlayer>(library_.resolve(kMakePlayer)) : nullptr;
    if (make)
        make(player_);
    if (!player_) {
        state_ = State::Failed;
        const QString why =
            library_.fileName().isEmpty()
                ? QStringLiteral("%1 is in none of %2")
                      .arg(QString::fromLatin1(kModuleName), folders_.join(QStringLiteral(", ")))
                : library_.errorString();
        std::fprintf(stderr, "zelvo: the game is silent: cannot load its sound module: %s\n",
                     qUtf8Printable(why));
        waiting_.clear();
        return;
    }
    state_ = State::Ready;
    for (int resourceId : waiting_)
        player_->prepare(resourceId);
    waiting_.clear();
}

void QtSoundPlayerModule::prepare(int resourceId) {
    switch (state_) {
    case State::Idle:
        waiting_.push_back(resourceId);
        startLoading();
        break;
    case State::Loading:
        waiting_.push_back(resourceId);
        break;
    case State::Ready:
        player_->prepare(resourceId);
        break;
    case State::Failed:
        break;
    }
}

// The first play waits for the module, loading it here when nothing has yet.
bool QtSoundPlayerModule::play(int resourceId, bool async) {
    if (state_ == State::Idle)
        startLoading();
    if (state_ == State::Loading)
        finishLoading();
    return state_ == State::Ready && player_->play(resourceId, async);
}
