// The game window as it stands, kept once for every front end that draws it rather than reads it
// back from a toolkit: each control's shown, enabled, place, caption, tooltip and picture, made
// from the design's rows and changed only through the setters the window operations call.
#pragma once

#include "controls.h"
#include "reach.h"

#include <map>
#include <optional>
#include <string>

namespace game {

class WindowModel final : public ShownControls {
public:
    // Every control as the design creates it.
    WindowModel();

    bool isVisible(Control control) const override { return state(control).visible; }
    bool isEnabled(Control control) const override { return state(control).enabled; }
    bool reachable(Control control) const { return game::reachable(*this, control); }
    // A game started and not yet over, paused or not: the game locks the new-game menu for just
    // that long, and the window keeps no other record of it.
    bool gameOn() const { return !isEnabled(Control::mnuStart); }
    const std::string& caption(Control control) const { return state(control).caption; }
    const std::string& toolTip(Control control) const { return state(control).toolTip; }
    // Which holder's picture a picture control shows, if it has been given one.
    std::optional<Control> pictureOf(Control control) const { return state(control).picture; }
    // Only labels and pictures have a place; asking for any other's is a programming error.
    bool hasPlace(Control control) const { return state(control).place.has_value(); }
    int left(Control control) const { return place(control).left; }
    int top(Control control) const { return place(control).top; }

    void setCaption(Control control, const std::string& text) { state(control).caption = text; }
    void setToolTip(Control control, const std::string& text) { state(control).toolTip = text; }
    void setVisible(Control control, bool visible) { state(control).visible = visible; }
    void setEnabled(Control control, bool enabled) { state(control).enabled = enabled; }
    void setLeft(Control control, int twips) { place(control).left = twips; }
    void setTop(Control control, int twips) { place(control).top = twips; }
    void copyPicture(Control from, Control to) { state(to).picture = from; }

private:
    struct Place {
        int left = 0;
        int top = 0;
    };
    struct State {
        bool visible = true;
        bool enabled = true;
        std::string caption;
        std::string toolTip;
        std::optional<Control> picture;
        std::optional<Place> place;
    };

    const State& state(Control control) const;
    State& state(Control control);
    const Place& place(Control control) const;
    Place& place(Control control);

    std::map<Control, State> controls_;
};

} // namespace game
