// The game's random source: a Mersenne twister that draws the same values from the same seed.
#pragma once

#include "random_source.h"

#include <cstdint>
#include <random>

namespace game {

class SeededRandom : public RandomSource {
public:
    // The program gives the clock's seed, a test a fixed one; the generator never reads a clock.
    explicit SeededRandom(std::uint64_t seed);

    float next() override;

private:
    std::mt19937 engine_;
};

// One 32-bit output of the engine as a value in [0, 1).
float unitValue(std::uint32_t bits);

} // namespace game
