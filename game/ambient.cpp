// What goes on all the time, in every state: the clock and the drifting clouds.
#include "game.h"

#include "joined.h"

namespace game {

void Game::timer3Timer()
{
    showClockCaptions();
    showClockToolTips();
}

// Every text reads the clock afresh, so a caption and its tooltip may differ by a second.
void Game::showClockCaptions()
{
    window_.setCaption(Control::Label3, clock_.timeText());
    window_.setCaption(Control::Label4, clock_.dateText());
}

void Game::showClockToolTips()
{
    window_.setToolTip(Control::Label3, joined("Čas: ", clock_.timeText()));
    window_.setToolTip(Control::Label4, joined("Dátum: ", clock_.dateText()));
}

// Nothing keeps a cloud inside the window: it comes back only when the wind turns.
void Game::moveCloud(Control cloud, int step)
{
    window_.setLeft(cloud, window_.left(cloud) + step);
}

} // namespace game
