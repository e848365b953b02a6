// A clock that stands where the test sets it, so that what the game writes can be read against it.
#pragma once

#include "clock_texts.h"

#include <string>
#include <utility>

namespace testing_support {

class SetClock : public game::ClockTexts {
public:
    SetClock(std::string timeText, std::string dateText)
        : time(std::move(timeText)), date(std::move(dateText))
    {}

    std::string timeText() override { return time; }
    std::string dateText() override { return date; }

    std::string time;
    std::string date;
};

} // namespace testing_support
