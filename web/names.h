// The controls, timers and notice buttons by the names the page addresses them with.
#pragma once

#include "controls.h"
#include "notice.h"

#include <optional>
#include <string_view>

namespace web {

// Nothing for a name the design does not give to a control or timer.
std::optional<game::Control> controlNamed(std::string_view name);
std::optional<game::Timer> timerNamed(std::string_view name);

std::string_view kindName(game::NoticeKind kind);
std::string_view buttonName(game::NoticeButton button);
// Only a button a notice of that kind shows.
std::optional<game::NoticeButton> buttonNamed(game::NoticeKind kind, std::string_view name);

} // namespace web
