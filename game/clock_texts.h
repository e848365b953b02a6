// The current local time and date as the player's regional settings write them.
#pragma once

#include <string>

namespace game {

class ClockTexts {
public:
    ClockTexts() = default;
    // An interface is used through references; copying one would slice its implementation.
    ClockTexts(const ClockTexts&) = delete;
    ClockTexts& operator=(const ClockTexts&) = delete;
    ClockTexts(ClockTexts&&) = delete;
    ClockTexts& operator=(ClockTexts&&) = delete;
    virtual ~ClockTexts() = default;

    // The long time format (with seconds, no time zone), read from the clock on every call.
    virtual std::string timeText() = 0;
    // The short date format, read from the clock on every call.
    virtual std::string dateText() = 0;
};

} // namespace game
