/*
 * The constructor blocks SIGINT and makes it readable from a descriptor, onInterrupt() has the
 * event loop watch that descriptor, and take() empties it and runs the action.
 */
#include "app/InterruptSignal.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>
#endif

InterruptSignal::InterruptSignal() {
#ifdef Q_OS_LINUX
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    descriptor_ = signalfd(-1, &interrupt, SFD_CLOEXEC | SFD_NONBLOCK);
    // Blocked only once there is a descriptor to read it from; otherwise Ctrl+C would do nothing
    // at all.
    if (descriptor_ >= 0)
        pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
#endif
}

InterruptSignal::~InterruptSignal() {
    // The notifier must go before the descriptor it watches is closed.
    notifier_.reset();
#ifdef Q_OS_LINUX
    if (descriptor_ < 0)
        return;
    ::close(descriptor_);
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
#endif
}

void InterruptSignal::onInterrupt(std::function<void()> action) {
    action_ = std::move(action);
    // A second call replaces the action and keeps the notifier.
    if (descriptor_ < 0 || notifier_)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { take(); });
}

void InterruptSignal::take() {
#ifdef Q_OS_LINUX
    signalfd_siginfo info{};
    // Reads until nothing is left, as the notifier fires again while data waits; the descriptor is
    // non-blocking, so the last read fails instead of hanging.
    while (::read(descriptor_, &info, sizeof info) == ssize_t(sizeof info)) {
    }
#endif
    if (action_)
        action_();
}
