// Captions and tooltips built as a fixed text followed by a field's value.
#pragma once

#include <string>
#include <string_view>

namespace game {

// A whole number adds its plain decimal digits, a leading "-" when negative.
std::string joined(std::string_view text, int value);
// A word adds itself; an empty word adds nothing.
std::string joined(std::string_view text, std::string_view word);

} // namespace game
