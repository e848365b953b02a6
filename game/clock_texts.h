// The current local time and date as the player's regional settings write them.
#pragma once

#include "interface.h"

#include <string>

namespace game {

class ClockTexts : public common::Interface {
public:
    // The long time format (with seconds, no time zone), read from the clock on every call.
    virtual std::string timeText() = 0;
    // The short date format, read from the clock on every call.
    virtual std::string dateText() = 0;
};

} // namespace game
