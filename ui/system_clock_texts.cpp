/*
 * Asks the platform's local clock anew for each text and keeps nothing between calls.
 */
#include "system_clock_texts.h"

#include "platform/local_clock.h"

namespace ui {

std::string SystemClockTexts::timeText() { return platform::localTimeText(); }

std::string SystemClockTexts::dateText() { return platform::localDateText(); }

} // namespace ui
