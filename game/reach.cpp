#include "reach.h"

#include "menu_tree.h"

namespace game {

// A menu the game never addresses keeps the state it was designed with.
bool reachable(const ShownControls& window, Control control)
{
    const MenuDesign* row = menu_tree::rowOf(control);
    if (!row)
        return window.isVisible(control) && window.isEnabled(control);
    for (; row; row = menu_tree::parentOf(*row)) {
        const bool enabled =
            row->name.control ? window.isEnabled(*row->name.control) : row->enabled;
        if (!enabled)
            return false;
    }
    return true;
}

} // namespace game
