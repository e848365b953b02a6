// The game window as designed: one row a control, in twips, as the window stands when created.
#pragma once

#include "game/controls.h"

#include <QColor>
#include <QString>

#include <optional>
#include <span>

namespace ui {

struct LabelDesign {
    game::Control name;
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    QColor colour;
    int fontPixels;
    bool border;
    Qt::Alignment alignment;
    bool visible;
    bool reportsMouseMoves;
};

// Pictures name a file under :/pictures.
struct PictureDesign {
    game::Control name;
    int left;
    int top;
    int width;
    int height;
    const char* picture;
    bool visible;
    bool enabled;
    const char* accessibleName; // what a screen reader calls it
};

struct LineDesign {
    game::Control name;
    int x1;
    int y1;
    int x2;
    int y2;
};

struct TimerDesign {
    game::Timer name;
    int interval;
    bool enabled;
};

// A row whose caption is "-" is a separator; a row that other rows name as their parent is a menu.
struct MenuDesign {
    const char* name;
    const char* caption;
    const char* parent; // nullptr: on the menu bar
    bool enabled;
    const char* shortcut; // in portable text, nullptr: none
    std::optional<game::Control> control;
};

namespace design {

inline constexpr int clientWidth = 6255;
inline constexpr int clientHeight = 3855;
inline constexpr int lineWidthPixels = 2;
inline const QColor lineColour{255, 255, 255};
inline constexpr const char* caption = "Bafík";
inline constexpr const char* background = "landscape.jpg";
inline constexpr const char* cursor = "cursor.png";

std::span<const LabelDesign> labels();
std::span<const PictureDesign> pictures();
std::span<const LineDesign> lines();
std::span<const TimerDesign> timers();
std::span<const MenuDesign> menus();
// From the top down: where controls overlap, the earlier one is drawn over the later.
std::span<const game::Control> stackingOrder();

} // namespace design

} // namespace ui
