// Starts a program and times its start from outside: the moment its first
// top-level window is mapped, seen as a MapNotify on the root window, and the
// first paint the program itself logs through ZELVO_FIRST_PAINT_LOG. Prints
//   pid=<pid> window=<id> mapped_us=<n> painted_us=<n>
// and leaves the program running; the caller measures and ends it.
//   zelvo_startup_probe <paint log file> <program> [args...]
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(30);

long long microsecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration_cast<std::chrono::microseconds>(end - start).count();
}

bool childAlive(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

// The first top-level window mapped, or 0 when the program ends or the time is up.
Window waitForMap(Display* display, pid_t pid, Clock::time_point& mappedAt) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mappedAt = Clock::now();
                return event.xmap.window;
            }
        }
        if (!childAlive(pid))
            return 0;
        poll(&connection, 1, 5);
    }
    return 0;
}

// The monotonic time the program wrote, once it has written it; waits for it.
bool waitForPaint(const char* logPath, pid_t pid, Clock::time_point& paintedAt) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        std::ifstream log(logPath);
        long long nanoseconds = 0;
        if (log >> nanoseconds) {
            paintedAt = Clock::time_point(
                std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(nanoseconds)));
            return true;
        }
        if (!childAlive(pid))
            return false;
        usleep(1000);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <paint log file> <program> [args...]\n", argv[0]);
        return 2;
    }
    const char* logPath = argv[1];
    std::remove(logPath);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup probe: no display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    setenv("ZELVO_FIRST_PAINT_LOG", logPath, 1);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        close(ConnectionNumber(display));
        // Our output is read to its end: the program must not hold it open.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    Clock::time_point mappedAt;
    Clock::time_point paintedAt;
    const Window window = waitForMap(display, pid, mappedAt);
    const bool painted = window != 0 && waitForPaint(logPath, pid, paintedAt);
    XCloseDisplay(display);
    if (!painted) {
        std::fprintf(stderr, "startup probe: %s showed no painted window\n", argv[2]);
        kill(pid, SIGTERM);
        return 1;
    }
    std::printf("pid=%d window=%lu mapped_us=%lld painted_us=%lld\n", int(pid), window,
                microsecondsSince(start, mappedAt), microsecondsSince(start, paintedAt));
    return 0;
}
