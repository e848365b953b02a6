// What a player can reach in the game window: one rule over what any front end shows.
#pragma once

#include "interface.h"

#include "controls.h"

namespace game {

// What is shown and enabled, as the front end that asks keeps it.
class ShownControls : public common::Interface {
public:
    virtual bool isVisible(Control control) const = 0;
    virtual bool isEnabled(Control control) const = 0;
};

// Shown and enabled; a menu item: enabled, and every menu above it enabled. Asked before a
// click or a mouse move counts, also for input kept back behind a notice.
bool reachable(const ShownControls& window, Control control);

} // namespace game
