// What the toolkit raises on the game window's handlers.
#pragma once

#include "controls.h"

namespace game {

class WindowEvents {
public:
    WindowEvents() = default;
    virtual ~WindowEvents() = default;

    // Once, after every control exists in its design state and before the window is shown.
    virtual void load() = 0;
    // A click on a label or picture that is shown and enabled, or a chosen menu item (also
    // through its shortcut).
    virtual void click(Control control) = 0;
    virtual void mouseMove(Control control) = 0;
    // A tick of an enabled timer whose interval is above 0.
    virtual void timer(Timer timer) = 0;
    // Any request to close the game window; the handler may refuse it.
    virtual void unload() = 0;

protected:
    // Copied only as the class that handles the events, never through this interface, where a
    // copy would slice the handlers off: a set of handlers may be reset by assigning a new one.
    WindowEvents(const WindowEvents&) = default;
    WindowEvents& operator=(const WindowEvents&) = default;
    WindowEvents(WindowEvents&&) = default;
    WindowEvents& operator=(WindowEvents&&) = default;
};

} // namespace game
