// Design names to the game's controls and timers, found from game::name alone.

#include "names.h"

#include <string_view>

namespace web {

namespace {

// The enumerations are walked by value until game::name no longer knows one, so that a control
// added to the game is found here without a second list to keep up.
template <typename Enum> std::optional<Enum> named(std::string_view name)
{
    for (int value = 0;; ++value) {
        const auto candidate = static_cast<Enum>(value);
        const std::string_view known = game::name(candidate);
        if (known == "?")
            return std::nullopt;
        if (known == name)
            return candidate;
    }
}

} // namespace

std::optional<game::Control> controlNamed(std::string_view name)
{
    return named<game::Control>(name);
}

std::optional<game::Timer> timerNamed(std::string_view name) { return named<game::Timer>(name); }

} // namespace web
