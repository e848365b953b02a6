/*
 * Supplies the current moment to the overloads that format a given time, and a seed from the
 * system clock.
 */
#include "local_clock.h"

#include <chrono>

namespace platform {

std::string localTimeText() { return localTimeText(std::time(nullptr)); }

std::string localDateText() { return localDateText(std::time(nullptr)); }

std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace platform
