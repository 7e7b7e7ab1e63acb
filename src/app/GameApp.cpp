#include "app/GameApp.h"

#include "app/EndingWatcher.h"
#include "app/SaveWarning.h"
#include "app/WindowZoom.h"
#include "core/FileLock.h"
#include "platform/QtPrompter.h"
#include "platform/SoundPlayer.h"
#include "store/GameFiles.h"
#include "store/KeptGameStore.h"
#include "store/Settings.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {
// Title bar, system menu and minimise box: no maximise box, no sizing border.
constexpr unsigned kGameWindowStyle = 0x02CA0000;
// The game's name and version: the same in every language.
const char* const kTitle = "zelvo v1.0";
} // namespace

GameApp::GameApp(GameAppOptions options)
    : ownPrompter_(options.prompter ? nullptr : std::make_unique<QtPrompter>()),
      ownSound_(options.sound ? nullptr : SoundPlayer::makeForSystem()),
      prompter_(options.prompter ? options.prompter : ownPrompter_.get()),
      sound_(options.sound ? options.sound : ownSound_.get()),
      screenArea_(std::move(options.screenArea)) {
    setBackgroundColour(kBlack);
    setStyle(kGameWindowStyle);
    settings_ =
        std::make_unique<Settings>([this] { SaveWarning::show(*prompter_); }, options.settingsFile);
    settings_->beginLoad(); // finished once the window is made, before it shows
    const QString ownerLock = GameFiles(settings_->filePath()).keptGameLock();
    QDir().mkpath(QFileInfo(ownerLock).absolutePath());
    keptGameOwner_ = std::make_unique<FileLock>(ownerLock, 0);
}

bool GameApp::ownsKeptGame() const {
    return keptGameOwner_->held();
}

KeptGameStore GameApp::keptGameStore() const {
    return ownsKeptGame() ? KeptGameStore(settings_->filePath()) : KeptGameStore::notOwned();
}

GameApp::~GameApp() = default;

bool GameApp::createWindow(int clientWidth, int clientHeight) {
    if (clientWidth == -1)
        clientWidth = kDefaultWidth;
    if (clientHeight == -1)
        clientHeight = kDefaultHeight;
    const bool created = AppFrame::createWindow(clientWidth, clientHeight);
    // A store that can be neither opened nor created warns before the window shows.
    settings_->finishLoad();
    if (!created)
        return false;
    window()->setWindowTitle(QString::fromLatin1(kTitle));
    setZoom(WindowZoom::chosen(settings_->windowZoom(), QSize(clientWidth, clientHeight),
                               screenArea()));
    return true;
}

// Before the window shows, the screen it will open on.
QSize GameApp::screenArea() const {
    if (screenArea_)
        return screenArea_();
    const QScreen* screen = window() ? window()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

int GameApp::largestZoom() const {
    return WindowZoom::largestFitting(QSize(clientWidth(), clientHeight()), screenArea());
}

bool GameApp::changeZoom(int zoom) {
    const int wanted = std::clamp(zoom, WindowZoom::kSmallest, largestZoom());
    if (wanted == this->zoom() || !setZoom(wanted))
        return false;
    settings_->setWindowZoom(this->zoom());
    settings_->saveWindowZoom();
    return true;
}

bool GameApp::playSound(int resourceId, unsigned flags, bool mute) {
    if (mute)
        return true;
    return sound_->play(resourceId, (flags & SoundFlags::Async) != 0);
}

void GameApp::prepareSound(int resourceId) {
    sound_->prepare(resourceId);
}

bool GameApp::openWebPage(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address));
}

void GameApp::watchForEnding() {
    if (!endingWatcher_)
        endingWatcher_ = std::make_unique<EndingWatcher>([this] { endWithoutPlayer(); });
}

// Quits every loop, a dialog's too, with no question: nobody is there to answer.
void GameApp::endWithoutPlayer() {
    endingWithoutPlayer_ = true;
    if (endingKeeper_)
        endingKeeper_();
    QCoreApplication::exit(0);
}
