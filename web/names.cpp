// Design names to the game's controls and timers, found from game::name alone, and the notices'
// kinds and buttons.

#include "names.h"

#include "notices.h"

#include <algorithm>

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

std::string_view kindName(game::NoticeKind kind)
{
    switch (kind) {
    case game::NoticeKind::Information: return "Information";
    case game::NoticeKind::Question: return "Question";
    case game::NoticeKind::Plain: return "Plain";
    }
    return "?";
}

std::string_view buttonName(game::NoticeButton button)
{
    switch (button) {
    case game::NoticeButton::Ok: return "Ok";
    case game::NoticeButton::Yes: return "Yes";
    case game::NoticeButton::No: return "No";
    }
    return "?";
}

std::optional<game::NoticeButton> buttonNamed(game::NoticeKind kind, std::string_view name)
{
    const auto shown = game::buttons(kind);
    // emscripten's libc++ has no std::ranges::find_if yet.
    const auto found = std::find_if(shown.begin(), shown.end(), [name](game::NoticeButton button) {
        return buttonName(button) == name;
    });
    if (found == shown.end())
        return std::nullopt;
    return *found;
}

} // namespace web
