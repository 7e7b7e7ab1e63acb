#include "app/EndingWatcher.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier> // the header's, unused here

#include <chrono>
#include <future>
#include <memory>
#include <mutex>

#include <windows.h>

// Windows has no such signals: a console's Ctrl+C, Ctrl+Break and closing come
// to a handler on a thread of the system's, and a desktop session's end comes
// as Qt's commitDataRequest.
namespace {

using Finished = std::shared_ptr<std::promise<void>>;

// The handler's way to the watcher that holds the console's endings.
struct ConsoleEndings {
    std::mutex lock;
    const EndingWatcher* owner = nullptr;
    std::function<void(Finished)> post; // the reaction, posted to the watcher's thread
};

ConsoleEndings& consoleEndings() {
    static ConsoleEndings endings;
    return endings;
}

// Windows ends the process as soon as the handler of a closed console, a log-off or a
// shut-down returns, and at the latest after five seconds: the handler waits for the
// reaction (keeping the game) a little less than that.
bool endsOnReturn(DWORD kind) {
    return kind == CTRL_CLOSE_EVENT || kind == CTRL_LOGOFF_EVENT || kind == CTRL_SHUTDOWN_EVENT;
}

BOOL WINAPI onConsoleEnding(DWORD kind) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    {
        ConsoleEndings& endings = consoleEndings();
        const std::lock_guard hold(endings.lock);
        if (!endings.post)
            return FALSE; // the next handler: the system ends the process
        endings.post(std::move(done));
    }
    if (endsOnReturn(kind))
        finished.wait_for(std::chrono::milliseconds(4500));
    return TRUE;
}

} // namespace

EndingWatcher::EndingWatcher(std::function<void()> onEnding) : onEnding_(std::move(onEnding)) {
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, &EndingWatcher::sessionEnding,
                Qt::DirectConnection);
    ConsoleEndings& endings = consoleEndings();
    const std::lock_guard hold(endings.lock);
    if (endings.owner)
        return; // another watcher hears them already
    // A watcher that has gone by the time the event loop gets there drops the
    // call, and the promise with it, which frees the waiting handler.
    endings.post = [this](Finished done) {
        QMetaObject::invokeMethod(
            this,
            [this, done] {
                readSignal();
                done->set_value();
            },
            Qt::QueuedConnection);
    };
    endings.owner = this;
    SetConsoleCtrlHandler(onConsoleEnding, TRUE);
}

EndingWatcher::~EndingWatcher() {
    ConsoleEndings& endings = consoleEndings();
    const std::lock_guard hold(endings.lock);
    if (endings.owner != this)
        return;
    SetConsoleCtrlHandler(onConsoleEnding, FALSE);
    endings.post = nullptr;
    endings.owner = nullptr;
}

bool EndingWatcher::watchesSignals() const {
    ConsoleEndings& endings = consoleEndings();
    const std::lock_guard hold(endings.lock);
    return endings.owner == this;
}

void EndingWatcher::readSignal() {
    if (onEnding_)
        onEnding_();
}

void EndingWatcher::sessionEnding(QSessionManager&) {
    if (onEnding_)
        onEnding_();
}
