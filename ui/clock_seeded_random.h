// The game's random source: a Mersenne twister seeded from the clock.
#pragma once

#include "game/random_source.h"

#include <random>

namespace ui {

class ClockSeededRandom : public game::RandomSource {
public:
    void seedFromClock() override;
    float next() override;

private:
    std::mt19937 engine_;
};

} // namespace ui
