// The notices whose only job is to ask or to tell the player something.
#pragma once

#include "notice.h"

#include <span>
#include <string_view>

namespace game {

const Notice& quitQuestion();
const Notice& firstRulesNotice();
const Notice& secondRulesNotice();
const Notice& creditsNotice();
const Notice& webNotice();
// About's one failure: the system-information tool cannot be found or started.
const Notice& systemInfoMissingNotice();

// The buttons of a notice of that kind, the default (Return) first, and the one Escape presses.
std::span<const NoticeButton> buttons(NoticeKind kind);
NoticeButton escapeButton(NoticeKind kind);
// As a Slovak Windows message box writes it, "&" before the letter that answers without Alt.
std::string_view caption(NoticeButton button);

} // namespace game
