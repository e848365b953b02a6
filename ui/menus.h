// The game window's menus, built from the design's rows: each menu and item named as designed,
// with its caption, shortcut and state.
#pragma once

#include "controls.h"

#include <map>

class QAction;
class QMenuBar;

namespace ui {

// The items that stand for a control of the game, by that control.
std::map<game::Control, QAction*> buildMenus(QMenuBar& bar);

} // namespace ui
