/*
 * Forwards each request to the platform's local clock, keeping no text between calls.
 */
#include "system_clock_texts.h"

#include "local_clock.h"

namespace app {

std::string SystemClockTexts::timeText() { return platform::localTimeText(); }

std::string SystemClockTexts::dateText() { return platform::localDateText(); }

} // namespace app
