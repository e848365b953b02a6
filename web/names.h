// The controls and timers by the design names the page addresses them with.
#pragma once

#include "controls.h"

#include <optional>
#include <string_view>

namespace web {

// Nothing for a name the design does not give to a control or timer.
std::optional<game::Control> controlNamed(std::string_view name);
std::optional<game::Timer> timerNamed(std::string_view name);

} // namespace web
