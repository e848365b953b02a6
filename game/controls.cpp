/*
 * Translates between the enum values of controls and timers and their design names by scanning two
 * constant tables. Both directions read the same rows, so a name found in a table leads back to
 * its own value through controlNamed() or timerNamed(). A new enumerator needs a row here as well,
 * because a missing one still compiles.
 */
#include "controls.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

// The one table of the design's names: every name in either direction is read from it.
const std::array controlNames{
    std::pair{Control::Label1, "Label1"},
    std::pair{Control::Label2, "Label2"},
    std::pair{Control::Label3, "Label3"},
    std::pair{Control::Label4, "Label4"},
    std::pair{Control::Label5, "Label5"},
    std::pair{Control::Label6, "Label6"},
    std::pair{Control::Label7, "Label7"},
    std::pair{Control::Label8, "Label8"},
    std::pair{Control::lblPauza, "lblPauza"},
    std::pair{Control::lblPauza2, "lblPauza2"},
    std::pair{Control::lblInfo, "lblInfo"},
    std::pair{Control::oblak1, "oblak1"},
    std::pair{Control::oblak2, "oblak2"},
    std::pair{Control::oblak3, "oblak3"},
    std::pair{Control::bafo, "bafo"},
    std::pair{Control::Image1, "Image1"},
    std::pair{Control::Image2, "Image2"},
    std::pair{Control::Line1, "Line1"},
    std::pair{Control::Line2, "Line2"},
    std::pair{Control::Line3, "Line3"},
    std::pair{Control::mnuStart, "mnuStart"},
    std::pair{Control::mnuLahka, "mnuLahka"},
    std::pair{Control::mnuStredna, "mnuStredna"},
    std::pair{Control::mnuTazka, "mnuTazka"},
    std::pair{Control::mnuPauza, "mnuPauza"},
    std::pair{Control::mnuKoniec, "mnuKoniec"},
    std::pair{Control::mnuPravidla, "mnuPravidla"},
    std::pair{Control::mnuAbout, "mnuAbout"},
};

// Kept apart from the controls, so controlNamed("Timer1") gives nothing.
const std::array timerNames{
    std::pair{Timer::Timer1, "Timer1"}, std::pair{Timer::Timer2, "Timer2"},
    std::pair{Timer::Timer3, "Timer3"}, std::pair{Timer::Timer4, "Timer4"},
    std::pair{Timer::Timer5, "Timer5"}, std::pair{Timer::Timer6, "Timer6"},
    std::pair{Timer::Timer7, "Timer7"},
};

// emscripten's libc++ has no std::ranges::find_if yet.
template <typename Table, typename Wanted> const char* nameIn(const Table& table, Wanted wanted)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [wanted](const auto& row) { return row.first == wanted; });
    // A value without a row gives "?" rather than a null pointer, so callers can print the result
    // unchecked.
    return found == table.end() ? "?" : found->second;
}

template <typename Table> auto valueIn(const Table& table, std::string_view name)
{
    // The row holds a C string, but comparing it with a string_view compares characters, not
    // addresses, and case counts: "label1" finds nothing.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const auto& row) { return row.second == name; });
    using Value = decltype(found->first);
    // Both arms are spelled as optionals because a conditional needs one common type. Value is the
    // plain enum, as decltype of a member gives its declared type without the const of the row.
    return found == table.end() ? std::optional<Value>() : std::optional<Value>(found->first);
}

} // namespace

const char* name(Control control) { return nameIn(controlNames, control); }
const char* name(Timer timer) { return nameIn(timerNames, timer); }

std::optional<Control> controlNamed(std::string_view name) { return valueIn(controlNames, name); }
std::optional<Timer> timerNamed(std::string_view name) { return valueIn(timerNames, name); }

} // namespace game
