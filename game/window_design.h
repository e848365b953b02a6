// The game window as designed and as it stands when created, in the terms the game addresses it
// in: places in twips, captions, what is shown and enabled, and the timers. How it looks (colours,
// fonts, frames, pictures) is the toolkit's part.
#pragma once

#include "controls.h"

#include <optional>
#include <span>

namespace game {

struct LabelDesign {
    Control name;
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    bool visible;
};

struct PictureDesign {
    Control name;
    int left;
    int top;
    int width;
    int height;
    bool visible;
    bool enabled;
};

struct LineDesign {
    Control name;
    int x1;
    int y1;
    int x2;
    int y2;
};

struct TimerDesign {
    Timer name;
    int interval;
    bool enabled;
};

// A menu row is named by the control it stands for, or, for a menu or a row the game never
// addresses, by a name of its own.
struct MenuName {
    // NOLINTNEXTLINE(google-explicit-constructor): the rows read as the design writes them
    constexpr MenuName(Control stands) : control(stands) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    constexpr MenuName(const char* ownName) : own(ownName) {}

    // The design's name; nullptr for none.
    const char* text() const { return control ? name(*control) : own; }

    std::optional<Control> control;
    const char* own = nullptr;
};

// A row whose caption is "-" is a separator; a row that other rows name as their parent is a menu.
struct MenuDesign {
    MenuName name;
    const char* caption;
    MenuName parent; // nullptr: on the menu bar
    bool enabled;
    const char* shortcut; // in portable text, nullptr: none
};

namespace design {

inline constexpr int clientWidth = 6255;
inline constexpr int clientHeight = 3855;
inline constexpr const char* caption = "Bafík";

std::span<const LabelDesign> labels();
std::span<const PictureDesign> pictures();
std::span<const LineDesign> lines();
std::span<const TimerDesign> timers();
std::span<const MenuDesign> menus();
// From the top down: where controls overlap, the earlier one is drawn over the later.
std::span<const Control> stackingOrder();

} // namespace design

} // namespace game
