// The three difficulties: the word a game start stores, and what hangs on it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace game {

struct Difficulty {
    std::string_view word;
    std::string_view caption;
    std::string_view startRemark;
    int limitMilliseconds;
};

// What the difficulty label and its tooltip say while no game is on.
inline constexpr std::string_view noDifficulty = "Obtiažnosť: ???";

const Difficulty& lahka();
const Difficulty& stredna();
const Difficulty& tazka();

// The countdown of the difficulty whose word this is, compared exactly; none for any other text.
std::optional<int> countdownLimit(std::string_view obtiaznost);

} // namespace game
