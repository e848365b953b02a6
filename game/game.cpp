// Wiring of the game window's events to their handlers; events without a handler are ignored.
#include "game.h"

#include "difficulty.h"
#include "joined.h"
#include "notices.h"
#include "nahodne_cislo.h"

namespace game {

// Keeps references only, so the window, the random source and the clock must outlive the game.
// Construction itself draws no number and touches no control.
Game::Game(WindowOperations& window, RandomSource& random, ClockTexts& clock)
    : window_(window), random_(random), clock_(clock)
{}

// n counts the possible values and a is the lowest: randomNumber(1200, 1680) gives 1680 to 2879.
int Game::randomNumber(int n, int a) { return nahodneCislo(random_, n, a); }

std::string Game::skoreText() const { return joined("Skóre: ", state_.skore); }

void Game::click(Control control)
{
    switch (control) {
    case Control::mnuLahka: startGame(lahka()); break;
    case Control::mnuStredna: startGame(stredna()); break;
    case Control::mnuTazka: startGame(tazka()); break;
    case Control::bafo: bafoClick(); break;
    // The menu item both pauses and resumes, with a remark; the caption passes false, so its click
    // leaves the info line alone and uses up no random draw.
    case Control::mnuPauza: prepniPauzu(true); break;
    case Control::lblPauza: prepniPauzu(false); break;
    case Control::mnuKoniec: mnuKoniecClick(); break;
    case Control::mnuPravidla: mnuPravidlaClick(); break;
    case Control::Label6: window_.showNotice(creditsNotice(), {}); break;
    case Control::Label7: window_.showNotice(webNotice(), {}); break;
    case Control::mnuAbout: window_.showAbout(); break;
    default: break;
    }
}

void Game::mouseMove(Control control)
{
    if (control == Control::Label5)
        label5MouseMove();
}

void Game::timer(Timer timer)
{
    switch (timer) {
    case Timer::Timer1: timer1Timer(); break;
    case Timer::Timer2: timer2Timer(); break;
    case Timer::Timer3: timer3Timer(); break;
    case Timer::Timer4: novyVietor(); break;
    // The step is read at each tick, so a change to it takes effect on that cloud's next tick.
    case Timer::Timer5: moveCloud(Control::oblak1, state_.rychlost1); break;
    case Timer::Timer6: moveCloud(Control::oblak2, state_.rychlost2); break;
    case Timer::Timer7: moveCloud(Control::oblak3, state_.rychlost3); break;
    }
}

} // namespace game
