#pragma once
// The game's frame: 537 x 474 client area, title "zelvo v1.0", a fixed-size
// window with a minimise box only, the settings store and sound playback.
#include "app/AppFrame.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class EndingWatcher;
class FileLock;
class KeptGameStore;
class Prompter;
class Settings;
class SoundPlayer;

namespace SoundFlags {
constexpr unsigned Sync = 0x0000;
constexpr unsigned Async = 0x0001;
} // namespace SoundFlags

struct GameAppOptions {
    QString settingsFile;         // empty: the user's standard settings location
    Prompter* prompter = nullptr; // null: real message boxes and dialogs
    SoundPlayer* sound = nullptr; // null: real sound through Qt Multimedia
    // The free area of the screen the window is on; empty: the screen's own.
    std::function<QSize()> screenArea = nullptr;
};

class GameApp : public AppFrame {
  public:
    static constexpr int kDefaultWidth = 537;
    static constexpr int kDefaultHeight = 474;

    explicit GameApp(GameAppOptions options = {});
    ~GameApp() override;

    // -1 for either size means the game's default. The window opens at the
    // zoom in the settings, or at the largest that fits the screen.
    bool createWindow(int clientWidth = -1, int clientHeight = -1) override;
    // Shows the window at the zoom, within what fits, and keeps it in the settings at once.
    bool changeZoom(int zoom) override;
    // The largest zoom whose window fits the screen the window is on.
    int largestZoom() const override;

    Settings& settings() { return *settings_; }
    // The kept game of the settings, owned by the first copy of the game that
    // runs on them: it alone offers, keeps and clears it, until it ends (in any
    // way: the system drops the lock of a killed copy). Another copy started
    // meanwhile plays with a store that reads and changes nothing.
    KeptGameStore keptGameStore() const;
    bool ownsKeptGame() const;
    Prompter& prompter() { return *prompter_; }
    // Mute: plays nothing and returns true. Otherwise plays WAVE resource id.
    bool playSound(int resourceId, unsigned flags, bool mute);
    // Loads a sound ahead of its first play.
    void prepareSound(int resourceId);
    // Opens an address in the user's browser; nobody examines the result.
    bool openWebPage(const QString& address);

    // Endings the player did not choose: SIGTERM, SIGINT, SIGHUP and the
    // desktop session's end call the keeper, then the program ends with 0.
    void watchForEnding();
    void setEndingKeeper(std::function<void()> keep) { endingKeeper_ = std::move(keep); }
    void endWithoutPlayer();
    bool isEndingWithoutPlayer() const { return endingWithoutPlayer_; }

  protected:
    void welcome(EventListener& listener) override { listener.owner = this; }

  private:
    std::unique_ptr<Prompter> ownPrompter_;
    std::unique_ptr<SoundPlayer> ownSound_;
    Prompter* prompter_;
    SoundPlayer* sound_;
    QSize screenArea() const;

    std::function<QSize()> screenArea_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<FileLock> keptGameOwner_;
    std::function<void()> endingKeeper_;
    bool endingWithoutPlayer_ = false;
    std::unique_ptr<EndingWatcher> endingWatcher_;
};
