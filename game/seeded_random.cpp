#include "seeded_random.h"

namespace game {

SeededRandom::SeededRandom(std::uint64_t seed)
{
    // Both halves of the seed, so that seeds that differ only in their upper half still differ.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

float SeededRandom::next() { return unitValue(static_cast<std::uint32_t>(engine_())); }

// 24 random bits fill a float's mantissa exactly, so the value is uniform and never reaches 1,
// which std::uniform_real_distribution<float> does not promise.
float unitValue(std::uint32_t bits)
{
    constexpr float step = 1.0f / (1 << 24);
    return static_cast<float>(bits >> 8) * step;
}

} // namespace game
