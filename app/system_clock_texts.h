// The game's clock texts, from the platform's clock.
#pragma once

#include "clock_texts.h"

namespace app {

class SystemClockTexts : public game::ClockTexts {
public:
    std::string timeText() override;
    std::string dateText() override;
};

} // namespace app
