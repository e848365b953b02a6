// The local clock as the player's regional settings write it, and a seed taken from it.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace platform {

// The time of day in the user's long time format: seconds, no time zone. UTF-8.
std::string localTimeText();
// Today's date in the user's short date format. UTF-8.
std::string localDateText();
// The same for a given moment, in the local time zone with the daylight-saving rule of that
// moment; the two above write now.
std::string localTimeText(std::time_t moment);
std::string localDateText(std::time_t moment);
// Changes from one start of the program to the next.
std::uint64_t clockSeed();

} // namespace platform
