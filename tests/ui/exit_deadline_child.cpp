// A program for the exit deadline's test: its event loop "ends" with status 7, then its teardown
// either never returns (hang) or returns at once and its exit handlers take longer than the grace
// (slow-exit), where the deadline must have stood down already.
#include "exit_deadline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr std::chrono::milliseconds shortGrace{300};

struct NeverTornDown {
    NeverTornDown(const NeverTornDown&) = delete;
    NeverTornDown& operator=(const NeverTornDown&) = delete;
    NeverTornDown() = default;
    ~NeverTornDown()
    {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
};

void slowExitHandler()
{
    std::this_thread::sleep_for(shortGrace * 4);
    std::fputs("exit handlers done\n", stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    const bool hang = argc > 1 && std::strcmp(argv[1], "hang") == 0;
    app::ExitDeadline deadline(shortGrace);
    // Buffered, as a program's output into a pipe is: the deadline must still let it out.
    std::fputs("written before the teardown\n", stdout);
    if (hang) {
        const NeverTornDown teardown;
        deadline.start(7);
        return 0;
    }
    std::atexit(slowExitHandler);
    deadline.start(7);
    return 0;
}
