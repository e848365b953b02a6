// Clock texts that say how often the clock was read, so a test sees every fresh reading.
#pragma once

#include "clock_texts.h"

#include <string>

namespace testing_support {

class FakeClockTexts : public game::ClockTexts {
public:
    std::string timeText() override { return "time " + std::to_string(++timeReads); }
    std::string dateText() override { return "date " + std::to_string(++dateReads); }

    int timeReads = 0;
    int dateReads = 0;
};

} // namespace testing_support
