// What a draw must give for the game's draw of n numbers from a to come out as value.
#pragma once

namespace testing_support {

// The middle of the value's slice of [0, 1), far from either rounding edge.
constexpr float drawFor(int n, int a, int value)
{
    return static_cast<float>((value - a + 0.5) / n);
}

} // namespace testing_support
