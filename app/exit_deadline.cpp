#include "exit_deadline.h"

#include <cstdio>
#include <cstdlib>

namespace app {

ExitDeadline::ExitDeadline(std::chrono::milliseconds allowed) : allowed_(allowed) {}

ExitDeadline::~ExitDeadline()
{
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    if (watch_.joinable())
        watch_.join();
}

void ExitDeadline::start(int status)
{
    watch_ = std::thread([this, status] {
        std::unique_lock lock(mutex_);
        if (done_.wait_for(lock, allowed_, [this] { return finished_; }))
            return;
        // What the program wrote must still reach its reader; nothing else is left to finish.
        std::fflush(nullptr);
        std::_Exit(status);
    });
}

} // namespace app
