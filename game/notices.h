// The notices whose only job is to ask or to tell the player something.
#pragma once

#include "notice.h"

namespace game {

const Notice& quitQuestion();
const Notice& firstRulesNotice();
const Notice& secondRulesNotice();
const Notice& creditsNotice();
const Notice& webNotice();

} // namespace game
