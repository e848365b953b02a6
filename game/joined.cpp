#include "joined.h"

namespace game {

std::string joined(std::string_view text, int value)
{
    // std::to_string is locale-independent: no grouping, whatever the player's settings.
    return std::string(text) + std::to_string(value);
}

std::string joined(std::string_view text, std::string_view word)
{
    return std::string(text) + std::string(word);
}

} // namespace game
