// The notice: a modal message box owned by the window that shows it.
#pragma once

#include "notice.h"

#include <functional>

class QWidget;

namespace ui {

// Returns once the player has answered; answered runs the moment the answer is given, while the
// box's own event loop may still run a last round of events.
game::NoticeButton showNotice(QWidget* owner, const game::Notice& notice,
                              const std::function<void()>& answered = {});

} // namespace ui
