#include "nahodne_cislo.h"

#include <cmath>

namespace game {

int nahodneCislo(RandomSource& random, int n, int a)
{
    // In single precision the product of the largest float below 1 and a large n rounds up to n;
    // in double precision it stays below it, so the draw never leaves its range.
    const double r = random.next();
    return static_cast<int>(std::floor(r * n + a));
}

} // namespace game
