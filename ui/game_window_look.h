// How the game window's controls look on the screen, beside what the game knows of them.
#pragma once

#include "controls.h"

#include <QColor>

namespace ui {

struct LabelLook {
    game::Control name;
    QColor colour;
    int fontPixels;
    bool border;
    Qt::Alignment alignment;
    bool reportsMouseMoves;
};

// Pictures name a file under :/pictures.
struct PictureLook {
    game::Control name;
    const char* picture;        // nullptr: none until the game gives it one
    const char* accessibleName; // what a screen reader calls it
};

namespace look {

inline constexpr int lineWidthPixels = 2;
inline const QColor lineColour{255, 255, 255};
inline constexpr const char* background = "landscape.jpg";
inline constexpr const char* cursor = "cursor.png";

// Every label and picture of the window's design has one.
const LabelLook& label(game::Control name);
const PictureLook& picture(game::Control name);

} // namespace look

} // namespace ui
