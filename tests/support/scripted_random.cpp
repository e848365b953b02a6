#include "scripted_random.h"

#include <gtest/gtest.h>

namespace testing_support {

float ScriptedRandom::next()
{
    ++draws;
    if (script_.empty()) {
        ADD_FAILURE() << "draw " << draws << " was not scripted";
        return 0.0f;
    }
    const float r = script_.front();
    script_.pop_front();
    return r;
}

void ScriptedRandom::willDraw(int n, int a, int value)
{
    // The middle of the value's slice of [0, 1), far from either rounding edge.
    push(static_cast<float>((value - a + 0.5) / n));
}

} // namespace testing_support
