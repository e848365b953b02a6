// The notice: a modal message box owned by the window that shows it.
#pragma once

#include "game/notice.h"

class QWidget;

namespace ui {

game::NoticeButton showNotice(QWidget* owner, const game::Notice& notice);

} // namespace ui
