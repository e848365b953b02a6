// The page's random draws, kept inside [0, 1) as single-precision floats.

#include "page_sources.h"

#include "js_error.h"

#include <cmath>

namespace web {

float PageRandom::next()
{
    const double drawn = random_.call<double>("next");
    if (!(drawn >= 0 && drawn < 1))
        throwJs("RangeError", "a random draw must lie in [0, 1), not " + std::to_string(drawn));
    const auto single = static_cast<float>(drawn);
    return single < 1.0f ? single : std::nextafter(1.0f, 0.0f);
}

} // namespace web
