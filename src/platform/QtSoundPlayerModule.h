#pragma once
// The Qt sound player, kept in its own module (zelvo_sound.so) so that Qt
// Multimedia, the audio server's client and their libraries stay out of the
// program's start. The module is loaded on a worker thread when a sound is
// first prepared, or at once by the first play; the sounds asked for in the
// meantime are prepared as soon as it has loaded. With no thread to spare it
// is loaded on this thread instead. A module that cannot be loaded means
// silence, with one warning.
#include "platform/SoundPlayer.h"

#include <QLibrary>
#include <QStringList>
#include <future>
#include <memory>
#include <vector>

class QObject;

class QtSoundPlayerModule : public SoundPlayer {
  public:
    // Looks for the module in the given folders, in order; by default in the
    // installed module folder beside the program's and in the program's own
    // folder (the build tree).
    explicit QtSoundPlayerModule(QStringList folders = standardFolders());
    ~QtSoundPlayerModule() override;

    bool play(int resourceId, bool async) override;
    void prepare(int resourceId) override;

    static QStringList standardFolders();

  private:
    enum class State { Idle, Loading, Ready, Failed };

    void startLoading();
    void finishLoading();

    QStringList folders_;
    QLibrary library_;
    State state_ = State::Idle;
    std::future<bool> loaded_;
    std::vector<int> waiting_; // prepared while the module loads
    std::unique_ptr<SoundPlayer> player_;
    std::unique_ptr<QObject> receiver_; // hears the worker's news on this thread
};
