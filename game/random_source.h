// Where the game's random draws come from, so that tests can script every one of them.
#pragma once

#include "interface.h"

namespace game {

class RandomSource : public common::Interface {
public:
    // A fresh uniform value in [0, 1), of single precision.
    virtual float next() = 0;
};

} // namespace game
