// A random source for long simulated runs: the same pseudo-random draws from the same seed.
#pragma once

#include "game/random_source.h"

#include <random>

namespace testing_support {

class SeededRandom : public game::RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}

    void seedFromClock() override {}
    float next() override
    {
        return static_cast<float>(engine_() >> 8) * (1.0f / (1 << 24));
    }

private:
    std::mt19937 engine_;
};

} // namespace testing_support
