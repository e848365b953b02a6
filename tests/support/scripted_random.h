// A random source whose every draw the test writes down beforehand.
#pragma once

#include "random_source.h"

#include <deque>

namespace testing_support {

class ScriptedRandom : public game::RandomSource {
public:
    float next() override;

    void push(float r) { script_.push_back(r); }
    // The r for which a draw of n numbers from a gives value.
    void willDraw(int n, int a, int value);
    bool exhausted() const { return script_.empty(); }

    int draws = 0;

private:
    std::deque<float> script_;
};

} // namespace testing_support
