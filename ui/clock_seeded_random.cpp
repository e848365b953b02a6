#include "clock_seeded_random.h"

#include "platform/local_clock.h"

namespace ui {

void ClockSeededRandom::seedFromClock()
{
    const auto seed = platform::clockSeed();
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

// 24 random bits fill a float's mantissa exactly, so the value is uniform and never reaches 1,
// which std::uniform_real_distribution<float> does not promise.
float ClockSeededRandom::next()
{
    constexpr float step = 1.0f / (1 << 24);
    return static_cast<float>(engine_() >> 8) * step;
}

} // namespace ui
