// A random source that draws from a fixed seed until the test sets the one value that every draw
// gives from then on.
#pragma once

#include "draw_for.h"
#include "random_source.h"
#include "seeded_random.h"

#include <optional>

namespace testing_support {

class SettableRandom : public game::RandomSource {
public:
    SettableRandom() = default;
    explicit SettableRandom(float everyDraw) : fixed_(everyDraw) {}

    float next() override { return fixed_ ? *fixed_ : seeded_.next(); }

    void setEveryDraw(float r) { fixed_ = r; }
    // From now on every draw of n numbers from 0 gives index.
    void pickEveryDraw(int index, int n) { fixed_ = drawFor(n, 0, index); }

private:
    game::SeededRandom seeded_{2004};
    std::optional<float> fixed_;
};

} // namespace testing_support
