// The menus as the design's rows nest them.
#pragma once

#include "controls.h"
#include "window_design.h"

namespace game::menu_tree {

// nullptr for a row on the menu bar.
const MenuDesign* parentOf(const MenuDesign& row);
// A row that other rows name as their parent.
bool isMenu(const MenuDesign& row);
// The row of a menu item or menu that stands for the control; nullptr for any other control.
const MenuDesign* rowOf(Control control);

} // namespace game::menu_tree
