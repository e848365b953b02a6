// The notices' kinds and buttons by the names the page addresses them with.
#pragma once

#include "notice.h"

#include <optional>
#include <string_view>

namespace web {

std::string_view kindName(game::NoticeKind kind);
std::string_view buttonName(game::NoticeButton button);
// Only a button a notice of that kind shows.
std::optional<game::NoticeButton> buttonNamed(game::NoticeKind kind, std::string_view name);

} // namespace web
