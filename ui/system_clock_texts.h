// The game's clock texts, from the platform's clock.
#pragma once

#include "game/clock_texts.h"

namespace ui {

class SystemClockTexts : public game::ClockTexts {
public:
    std::string timeText() override;
    std::string dateText() override;
};

} // namespace ui
