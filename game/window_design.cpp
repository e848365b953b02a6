/*
 * Holds the game window's starting state as constant tables and hands each one out as a read-only
 * span. A control's geometry stands in one table and its drawing order in another, so a new label,
 * picture or line needs an entry in both. WindowModel's constructor copies what it needs from
 * these rows into its own state, and later changes are made there. Array sizes are deduced from
 * the rows, so adding a row needs no count changed.
 */
#include "window_design.h"

#include <array>

namespace game::design {

namespace {

// lblPauza2 repeats lblPauza's caption 40 twips further right and down (2520 to 2560, 1680 to
// 1720) and is stacked beneath it, so it shows as a shadow. Moving or showing one without the
// other breaks the effect.
const std::array labelRows{
    // name, left, top, width, height, caption, shown
    LabelDesign{Control::Label3, 120, 120, 1215, 270, "", true},
    LabelDesign{Control::Label4, 120, 480, 1215, 270, "", true},
    LabelDesign{Control::Label8, 1920, 120, 2055, 270, "Obtiažnosť: stredná", true},
    LabelDesign{Control::Label1, 4560, 120, 1605, 270, "Skóre: ", true},
    LabelDesign{Control::Label2, 4560, 480, 1605, 270, "Naj skóre: ", true},
    LabelDesign{Control::Label5, 4560, 840, 1605, 270, "Na obt: žiadnu", true},
    LabelDesign{Control::lblPauza, 2520, 1680, 1455, 615, "Pauza", false},
    LabelDesign{Control::lblPauza2, 2560, 1720, 1455, 495, "Pauza", false},
    LabelDesign{Control::Label6, 45, 3630, 1095, 255, "© Kvak 2004", true},
    LabelDesign{Control::lblInfo, 1200, 3630, 3855, 255, "", true},
    LabelDesign{Control::Label7, 5120, 3630, 1095, 255, "example.org", true},
};

// The clouds share left 5640 here, but load() draws a new left for each before the window is
// shown.
const std::array pictureRows{
    // name, left, top, width, height, shown, enabled
    PictureDesign{Control::oblak1, 5640, 120, 480, 480, true, true},
    PictureDesign{Control::oblak2, 5640, 480, 480, 480, true, false},
    PictureDesign{Control::oblak3, 5640, 960, 480, 480, true, false},
    PictureDesign{Control::bafo, 5760, 2880, 495, 495, false, false},
    PictureDesign{Control::Image1, 3840, 2280, 480, 480, false, true},
    PictureDesign{Control::Image2, 4320, 2280, 480, 480, false, true},
};

// Line1 runs across at 3600 and the other two drop from it to 3840, parting the bottom strip into
// cells for Label6, lblInfo and Label7.
const std::array lineRows{
    LineDesign{Control::Line1, 0, 3600, 6240, 3600},
    LineDesign{Control::Line2, 1150, 3600, 1150, 3840},
    LineDesign{Control::Line3, 5040, 3600, 5040, 3840},
};

// clang-format off: one timer a row, as the design lists them
const std::array timerRows{
    TimerDesign{Timer::Timer1, 1, false},  TimerDesign{Timer::Timer2, 0, false},
    TimerDesign{Timer::Timer3, 900, true}, TimerDesign{Timer::Timer4, 13000, true},
    TimerDesign{Timer::Timer5, 100, true}, TimerDesign{Timer::Timer6, 100, true},
    TimerDesign{Timer::Timer7, 100, true},
};
// clang-format on

const std::array menuRows{
    // name, caption, parent, enabled, shortcut
    MenuDesign{"Hra", "Hra", nullptr, true, nullptr},
    MenuDesign{Control::mnuStart, "Nová h&ra", "Hra", true, nullptr},
    MenuDesign{"mnu", "Vyber si obtiažnosť:", Control::mnuStart, false, nullptr},
    MenuDesign{"o", "-", Control::mnuStart, true, nullptr},
    MenuDesign{Control::mnuLahka, "Ľ&ahká", Control::mnuStart, true, nullptr},
    MenuDesign{Control::mnuStredna, "&Stredná", Control::mnuStart, true, nullptr},
    MenuDesign{Control::mnuTazka, "Ťaž&ká", Control::mnuStart, true, nullptr},
    MenuDesign{Control::mnuPauza, "&Pauza", "Hra", false, "Ctrl+P"},
    MenuDesign{"o1", "-", "Hra", true, nullptr},
    MenuDesign{Control::mnuKoniec, "&Koniec", "Hra", true, "Ctrl+K"},
    MenuDesign{"About", "O hre", nullptr, true, nullptr},
    MenuDesign{Control::mnuPravidla, "P&ravidlá", "About", true, nullptr},
    MenuDesign{"o2", "-", "About", true, nullptr},
    MenuDesign{Control::mnuAbout, "&About", "About", true, nullptr},
};

// The order decides what a cloud passes behind. At its designed top oblak2 spans 480 to 960 and
// can cross both Label2 and Label5; listed before Label2 but after Label5, it is drawn over the
// first and under the second.
const std::array stackingRows{
    Control::oblak1,    Control::Label8,   Control::lblInfo, Control::Line3,  Control::Line2,
    Control::Line1,     Control::lblPauza, Control::Label7,  Control::Label6, Control::oblak3,
    Control::lblPauza2, Control::Label5,   Control::oblak2,  Control::Label4, Control::Label3,
    Control::Label2,    Control::Label1,   Control::bafo,    Control::Image2, Control::Image1,
};

} // namespace

// The span views an array that lives as long as the program, so callers may keep it.
std::span<const LabelDesign> labels() { return labelRows; }
std::span<const PictureDesign> pictures() { return pictureRows; }
std::span<const LineDesign> lines() { return lineRows; }
// Timer2's interval is 0, so enabling it brings no tick until an interval is set too.
std::span<const TimerDesign> timers() { return timerRows; }
// A parent's row comes before the rows under it, so one pass can build the menus.
std::span<const MenuDesign> menus() { return menuRows; }
std::span<const Control> stackingOrder() { return stackingRows; }

} // namespace game::design
