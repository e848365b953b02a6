// How the game window's controls look on the screen, beside what the game knows of them: one
// table for every front end, free of any toolkit.
#pragma once

#include "colour.h"
#include "controls.h"

namespace game {

// A label's text stands at the top of its box.
enum class Alignment { Left, Centre };

struct LabelLook {
    Control name;
    Colour colour;
    int fontPixels; // Tahoma, bold, in pixels at 96 dpi
    bool border;
    Alignment alignment;
    bool reportsMouseMoves;
};

// Pictures name a file of the game's pictures.
struct PictureLook {
    Control name;
    const char* picture;        // nullptr: none until the game gives it one
    const char* accessibleName; // what a screen reader calls it
    bool drifts; // moves on its own for ever: scenery, which stands still for a player who asks
                 // the system for less motion
};

namespace look {

inline constexpr int lineWidthPixels = 2;
inline constexpr Colour lineColour{255, 255, 255};
inline constexpr const char* background = "landscape.jpg";
inline constexpr const char* cursor = "cursor.png";

// Every label and picture of the window's design has one.
const LabelLook& label(Control name);
const PictureLook& picture(Control name);

} // namespace look

} // namespace game
