// A deadline on taking the program down: once its event loop has ended, the program ends with the
// loop's status within a grace period, even where the toolkit's own teardown never returns.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace app {

// Debian 12's Qt 6.4 Wayland client can wait for ever while it stops its event threads: when the
// main thread has prepared a read for one of them just before it stops, that thread leaves without
// cancelling it, and the next thread's read of the display then waits on a reader that is gone.
// The window is already closed by then and the game has nothing left to keep, so ending the process
// loses nothing; a teardown that finishes in time runs as always, sanitizers' exit checks included.
class ExitDeadline {
public:
    static constexpr std::chrono::milliseconds grace{3000};

    explicit ExitDeadline(std::chrono::milliseconds allowed = grace);
    ExitDeadline(const ExitDeadline&) = delete;
    ExitDeadline& operator=(const ExitDeadline&) = delete;
    // Stands down: the teardown it watched is done.
    ~ExitDeadline();

    // From now on, the program ends with this status once the grace has passed.
    void start(int status);

private:
    std::chrono::milliseconds allowed_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watch_;
};

} // namespace app
