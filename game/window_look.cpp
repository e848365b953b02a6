/*
 * Keeps the appearance of labels and pictures in two constant tables and looks rows up by control.
 * Both public lookups go through one search, which ends the program when a row is missing, so
 * callers get a valid reference and need no check. A label or picture added to the window's design
 * therefore needs a row here as well.
 */
#include "window_look.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace game::look {

namespace {

constexpr Colour red{255, 0, 0};
// For lblPauza2, the shadow beneath the red lblPauza.
constexpr Colour darkRed{192, 0, 0};
constexpr Colour yellow{255, 255, 0};
constexpr Colour white{255, 255, 255};

constexpr Alignment left = Alignment::Left;
constexpr Alignment centre = Alignment::Centre;

// Font sizes are pixels at 96 dpi (9.75 pt = 13 px, 24 pt = 32 px, 8.25 pt = 11 px), so the layout
// holds at any screen resolution.
const std::array labelRows{
    // name, colour, px, border, alignment, mouse moves
    LabelLook{Control::Label3, red, 13, true, centre, false},
    LabelLook{Control::Label4, red, 13, true, centre, false},
    LabelLook{Control::Label8, yellow, 13, true, centre, false},
    LabelLook{Control::Label1, yellow, 13, true, left, false},
    LabelLook{Control::Label2, yellow, 13, true, left, false},
    LabelLook{Control::Label5, yellow, 13, true, left, true},
    LabelLook{Control::lblPauza, red, 32, false, left, false},
    LabelLook{Control::lblPauza2, darkRed, 32, false, left, false},
    LabelLook{Control::Label6, white, 11, false, left, false},
    LabelLook{Control::lblInfo, white, 11, false, centre, false},
    LabelLook{Control::Label7, white, 11, false, left, false},
};

// bafo starts without a picture, so a front end must test for nullptr before loading the file.
const std::array pictureRows{
    // name, picture, accessible name, drifts
    PictureLook{Control::oblak1, "cloud.png", "Oblak", true},
    PictureLook{Control::oblak2, "cloud.png", "Oblak", true},
    PictureLook{Control::oblak3, "cloud.png", "Oblak", true},
    PictureLook{Control::bafo, nullptr, "Bafík, klikni naň", false},
    PictureLook{Control::Image1, "neutral.png", "Bafík", false},
    PictureLook{Control::Image2, "smiley.png", "Bafík", false},
};

// Returns a reference into the table passed in, so that table must outlive the call's result; both
// tables here last for the whole program.
template <typename Rows> const auto& find(const Rows& rows, Control name, const char* kind)
{
    // A linear search: if a control had two rows, the first would win.
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [name](const auto& row) { return row.name == name; });
    if (found == rows.end()) {
        // Qualified because the parameter called name hides the function.
        std::fprintf(stderr, "the game window has no look for the %s %s\n", kind, game::name(name));
        std::abort();
    }
    return *found;
}

} // namespace

// Searches the labels alone: label(Control::oblak1) aborts although oblak1 has a picture row.
const LabelLook& label(Control name) { return find(labelRows, name, "label"); }

const PictureLook& picture(Control name) { return find(pictureRows, name, "picture"); }

} // namespace game::look
