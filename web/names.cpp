// The notices' kinds and buttons, as the page names them.

#include "names.h"

#include "notices.h"

#include <algorithm>
#include <string_view>

namespace web {

// Turns notice kinds and buttons into fixed texts, and finds a button again by running each
// candidate through buttonName, so that both directions share one spelling.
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
    // The search covers the buttons of this kind alone, so a known name the kind does not show
    // gives nullopt. The match is exact: "ok" does not find Ok.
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
