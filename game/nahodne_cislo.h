// The one way every random whole number of the game is drawn.
#pragma once

#include "random_source.h"

namespace game {

// A whole number from a to a + n - 1, each equally likely.
int nahodneCislo(RandomSource& random, int n, int a);

} // namespace game
