// A modal message shown to the player: what it says, and what the player answered.
#pragma once

#include <string>

namespace game {

enum class NoticeKind {
    Information, // information icon, one OK button
    Question,    // Yes and No, no icon, Yes is the default
    Plain,       // one OK button, no icon
};

enum class NoticeButton { Ok, Yes, No };

struct Notice {
    std::string text;
    std::string title;
    NoticeKind kind = NoticeKind::Plain;

    friend bool operator==(const Notice&, const Notice&) = default;
};

} // namespace game
