// Wiring of the game window's events to their handlers.
#include "game.h"

#include "nahodne_cislo.h"

namespace game {

Game::Game(WindowOperations& window, RandomSource& random, ClockTexts& clock)
    : window_(window), random_(random), clock_(clock)
{
}

int Game::draw(int n, int a)
{
    return nahodneCislo(random_, n, a);
}

void Game::timer(Timer)
{
}

} // namespace game
