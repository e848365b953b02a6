/*
 * Fixed tables give the game window's starting state: where labels, pictures and lines stand,
 * which timers run and how the menus nest. Callers reach them only through the spans returned at
 * the end. Positions are in twips, 15 to a pixel at 96 dpi, while font sizes are already pixels,
 * so the two must not be mixed.
 */
#include "game_window_design.h"

#include <array>

namespace ui::design {

namespace {

using game::Control;
using game::Timer;

// The colours stand above labelRows, which copies them: objects in one file are initialised from
// the top down.
const QColor red{255, 0, 0};
const QColor darkRed{192, 0, 0};
const QColor yellow{255, 255, 0};
const QColor white{255, 255, 255};

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;

// Font sizes are pixels at 96 dpi (9.75 pt = 13 px, 24 pt = 32 px, 8.25 pt = 11 px), so the layout
// holds at any screen resolution.
const std::array labelRows{
    // name, left, top, width, height, caption, colour, px, border, alignment, shown, mouse moves
    LabelDesign{Control::Label3, 120, 120, 1215, 270, "", red, 13, true, centre, true, false},
    LabelDesign{Control::Label4, 120, 480, 1215, 270, "", red, 13, true, centre, true, false},
    LabelDesign{Control::Label8, 1920, 120, 2055, 270, "Obtiažnosť: stredná", yellow, 13, true, centre, true, false},
    LabelDesign{Control::Label1, 4560, 120, 1605, 270, "Skóre: ", yellow, 13, true, left, true, false},
    LabelDesign{Control::Label2, 4560, 480, 1605, 270, "Naj skóre: ", yellow, 13, true, left, true, false},
    LabelDesign{Control::Label5, 4560, 840, 1605, 270, "Na obt: žiadnu", yellow, 13, true, left, true, true},
    LabelDesign{Control::lblPauza, 2520, 1680, 1455, 615, "Pauza", red, 32, false, left, false, false},
    LabelDesign{Control::lblPauza2, 2560, 1720, 1455, 495, "Pauza", darkRed, 32, false, left, false, false},
    LabelDesign{Control::Label6, 45, 3630, 1095, 255, "© Kvak 2004", white, 11, false, left, true, false},
    LabelDesign{Control::lblInfo, 1200, 3630, 3855, 255, "", white, 11, false, centre, true, false},
    LabelDesign{Control::Label7, 5120, 3630, 1095, 255, "example.org", white, 11, false, left, true, false},
};

// oblak1 reaches from 120 to 600 twips down and oblak2 starts at 480, so they overlap by 120 (8
// pixels) and the stacking order decides what shows there. bafo ends at 5760 + 495 = 6255, exactly
// the client width.
const std::array pictureRows{
    // name, left, top, width, height, picture, shown, enabled, accessible name
    PictureDesign{Control::oblak1, 5640, 120, 480, 480, "cloud.png", true, true, "Oblak"},
    PictureDesign{Control::oblak2, 5640, 480, 480, 480, "cloud.png", true, false, "Oblak"},
    PictureDesign{Control::oblak3, 5640, 960, 480, 480, "cloud.png", true, false, "Oblak"},
    PictureDesign{Control::bafo, 5760, 2880, 495, 495, nullptr, false, false, "Bafík, klikni naň"},
    PictureDesign{Control::Image1, 3840, 2280, 480, 480, "neutral.png", false, true, "Bafík"},
    PictureDesign{Control::Image2, 4320, 2280, 480, 480, "smiley.png", false, true, "Bafík"},
};

// Line1 cuts off the bottom strip; Line2 and Line3 split it between Label6, lblInfo and Label7, so
// moving a line means moving those labels too.
const std::array lineRows{
    LineDesign{Control::Line1, 0, 3600, 6240, 3600},
    LineDesign{Control::Line2, 1150, 3600, 1150, 3840},
    LineDesign{Control::Line3, 5040, 3600, 5040, 3840},
};

// Intervals are in milliseconds. GameTimer never fires at 0, so Timer2 needs a positive interval
// as well as enabling before it ticks.
const std::array timerRows{
    TimerDesign{Timer::Timer1, 1, false},
    TimerDesign{Timer::Timer2, 0, false},
    TimerDesign{Timer::Timer3, 900, true},
    TimerDesign{Timer::Timer4, 13000, true},
    TimerDesign{Timer::Timer5, 100, true},
    TimerDesign{Timer::Timer6, 100, true},
    TimerDesign{Timer::Timer7, 100, true},
};

// A parent is matched by its text, so a misspelt one still compiles. mnuStart is both an item of
// Hra and the parent of the difficulty rows.
const std::array menuRows{
    // name, caption, parent, enabled, shortcut, control
    MenuDesign{"Hra", "Hra", nullptr, true, nullptr, std::nullopt},
    MenuDesign{"mnuStart", "Nová h&ra", "Hra", true, nullptr, Control::mnuStart},
    MenuDesign{"mnu", "Vyber si obtiažnosť:", "mnuStart", false, nullptr, std::nullopt},
    MenuDesign{"o", "-", "mnuStart", true, nullptr, std::nullopt},
    MenuDesign{"mnuLahka", "Ľ&ahká", "mnuStart", true, nullptr, Control::mnuLahka},
    MenuDesign{"mnuStredna", "&Stredná", "mnuStart", true, nullptr, Control::mnuStredna},
    MenuDesign{"mnuTazka", "Ťaž&ká", "mnuStart", true, nullptr, Control::mnuTazka},
    MenuDesign{"mnuPauza", "&Pauza", "Hra", false, "Ctrl+P", Control::mnuPauza},
    MenuDesign{"o1", "-", "Hra", true, nullptr, std::nullopt},
    MenuDesign{"mnuKoniec", "&Koniec", "Hra", true, "Ctrl+K", Control::mnuKoniec},
    MenuDesign{"About", "O hre", nullptr, true, nullptr, std::nullopt},
    MenuDesign{"mnuPravidla", "P&ravidlá", "About", true, nullptr, Control::mnuPravidla},
    MenuDesign{"o2", "-", "About", true, nullptr, std::nullopt},
    MenuDesign{"mnuAbout", "&About", "About", true, nullptr, Control::mnuAbout},
};

// Each label, picture and line stands here once; one left out would not be raised and would end up
// beneath the rest. lblPauza2 lies 40 twips right of and below lblPauza and comes later, so its
// dark red shows as a shadow.
const std::array stackingRows{
    Control::oblak1, Control::Label8, Control::lblInfo, Control::Line3,  Control::Line2,
    Control::Line1,  Control::lblPauza, Control::Label7, Control::Label6, Control::oblak3,
    Control::lblPauza2, Control::Label5, Control::oblak2, Control::Label4, Control::Label3,
    Control::Label2, Control::Label1, Control::bafo,   Control::Image2, Control::Image1,
};

} // namespace

// The arrays live as long as the program, so a caller may keep a span.
std::span<const LabelDesign> labels() { return labelRows; }
std::span<const PictureDesign> pictures() { return pictureRows; }
std::span<const LineDesign> lines() { return lineRows; }
std::span<const TimerDesign> timers() { return timerRows; }
std::span<const MenuDesign> menus() { return menuRows; }
std::span<const Control> stackingOrder() { return stackingRows; }

} // namespace ui::design
