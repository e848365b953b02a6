// The only way the game logic changes the windows: operations on controls named by value.
#pragma once

#include "controls.h"
#include "notice.h"
#include "reach.h"

#include <functional>
#include <string>

namespace game {

// What follows a notice: it gets the player's answer.
using NoticeAnswered = std::function<void(NoticeButton)>;

// Positions are whole twips (1/1440 inch) from the top-left corner of the client area;
// texts are UTF-8.
class WindowOperations : public ShownControls {
public:
    // A menu item keeps its shortcut when its caption changes.
    virtual void setCaption(Control control, const std::string& text) = 0;
    virtual void setToolTip(Control control, const std::string& text) = 0;

    // What is shown and enabled is asked through ShownControls.
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;

    // Moving keeps the other coordinate and the size.
    virtual void setLeft(Control control, int twips) = 0;
    virtual void setTop(Control control, int twips) = 0;
    virtual int left(Control control) const = 0;

    virtual void copyPicture(Control from, Control to) = 0;

    // Enabling a disabled timer starts a fresh full interval; an interval of 0 never fires;
    // a new interval counts from the moment it is set, also inside the timer's own tick.
    virtual void setTimerEnabled(Timer timer, bool enabled) = 0;
    virtual bool isTimerEnabled(Timer timer) const = 0;
    virtual void setTimerInterval(Timer timer, int milliseconds) = 0;

    // Modal: until the player answers, no other input reaches the game, while its timers go on.
    // The answer goes to answered, which the handler that showed the notice goes on in (empty:
    // nothing follows); a front end that can wait in the handler answers before it returns.
    virtual void showNotice(const Notice& notice, const NoticeAnswered& answered) = 0;

    // Inside the handling of a close request (also in the answer to a notice it showed, where
    // that comes before the handling ends): the game window stays open.
    virtual void refuseClose() = 0;
    // Every window closes at once, and no close request is raised for any of them.
    virtual void endProgram() = 0;
    // Shown without blocking the game window; brought to the front if it is already open.
    virtual void showAbout() = 0;
};

} // namespace game
