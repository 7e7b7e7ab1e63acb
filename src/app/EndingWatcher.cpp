/*
 * Turns termination signals and the session manager's request into one callback on the event
 * loop's side. The signal handler writes to a pipe, the notifier wakes readSignal, and that calls
 * the callback; sessionEnding calls it directly. The pipe's writing end is shared by the whole
 * process, so one watcher at a time hears signals.
 */
#include "app/EndingWatcher.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

// The handler's one way out: the pipe's writing end, or -1. A signal handler
// can reach nothing but such a value.
std::atomic<int> signalPipe{-1};

extern "C" void onEndingSignal(int) {
    // write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const int fd = signalPipe.load();
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

bool makePipe(int (&fds)[2]) {
    if (::pipe(fds) != 0)
        return false;
    // Non-blocking at both ends: a full pipe cannot stall the handler, and the draining read
    // returns once the pipe is empty.
    for (const int fd : fds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

} // namespace

EndingWatcher::EndingWatcher(std::function<void()> onEnding) : onEnding_(std::move(onEnding)) {
#ifndef QT_NO_SESSIONMANAGER
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, &EndingWatcher::sessionEnding,
                Qt::DirectConnection);
#endif
    if (signalPipe.load() >= 0 || !makePipe(pipe_))
        return; // another watcher hears them already, or no pipe
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &EndingWatcher::readSignal);
    // Stored before the handlers are installed, so the first signal already finds the pipe.
    signalPipe.store(pipe_[1]);
    struct sigaction action = {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
}

EndingWatcher::~EndingWatcher() {
    if (notifier_) {
        // The handlers go first and the descriptors are closed last, so no handler writes to a
        // closed or reused descriptor.
        for (const int signal : kEndingSignals)
            ::signal(signal, SIG_DFL);
        signalPipe.store(-1);
        notifier_.reset();
    }
    for (const int fd : pipe_)
        if (fd >= 0)
            ::close(fd);
}

bool EndingWatcher::watchesSignals() const {
    return notifier_ != nullptr;
}

void EndingWatcher::readSignal() {
    char bytes[16];
    // Empties the pipe, so signals that piled up lead to one call.
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (onEnding_)
        onEnding_();
}

void EndingWatcher::sessionEnding(QSessionManager&) {
    if (onEnding_)
        onEnding_();
}
