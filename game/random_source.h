// Where the game's random draws come from, so that tests can script every one of them.
#pragma once

namespace game {

class RandomSource {
public:
    RandomSource() = default;
    // An interface is used through references; copying one would slice its implementation.
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;
    RandomSource(RandomSource&&) = delete;
    RandomSource& operator=(RandomSource&&) = delete;
    virtual ~RandomSource() = default;

    // A fresh uniform value in [0, 1), of single precision.
    virtual float next() = 0;
};

} // namespace game
