/*
 * Draws come out in the order they were queued, and one beyond the script fails the test but
 * returns 0 so the run continues.
 */
#include "scripted_random.h"

#include "draw_for.h"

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

void ScriptedRandom::willDraw(int n, int a, int value) { push(drawFor(n, a, value)); }

} // namespace testing_support
