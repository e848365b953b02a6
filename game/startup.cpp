// Start-up of the game window, and the draw of the clouds' wind that start-up shares with the
// wind timer.
#include "game.h"

#include "difficulty.h"
#include "joined.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// "vybrať obtiaž." ends short, as designed.
constexpr std::array<std::string_view, 5> greetings = {
    "Čo nehráš? Klikni na Hra/Nová hra a hraj :)!",
    "Stačí klik na Hra/Nová hra a vybrať obtiaž.",
    "No tak sa pusti do hrania...",
    "Vítam ťa v hre Bafík!",
    "Tu sa budú zobrazovať iba dôležité hlášky :).",
};

} // namespace

void Game::load()
{
    state_.najSkore = 0;
    state_.skore = 0;
    window_.setCaption(Control::Label1, skoreText());
    window_.setCaption(Control::Label2, joined("Naj skóre: ", state_.najSkore));
    showClockCaptions();
    window_.setCaption(Control::Label8, std::string(noDifficulty));
    window_.setToolTip(Control::Label1, skoreText());
    window_.setToolTip(Control::Label2, joined("Najlepšie skóre: ", state_.najSkore));
    showClockToolTips();
    window_.setToolTip(Control::Label5, "Na obtiažnosť: žiadnu");
    window_.setToolTip(Control::Label8, std::string(noDifficulty));
    // Each cloud starts wholly inside the window: the ranges end one cloud width before its
    // right edge.
    window_.setLeft(Control::oblak1, randomNumber(5641, 0));
    window_.setLeft(Control::oblak2, randomNumber(5321, 0));
    window_.setLeft(Control::oblak3, randomNumber(5001, 0));
    novyVietor();
    window_.setCaption(Control::lblInfo, std::string(greetings.at(randomNumber(5, 0))));
}

void Game::novyVietor()
{
    const bool toTheRight = randomNumber(2, 0) == 0;
    const int a = toTheRight ? 1 : -20;
    state_.rychlost1 = randomNumber(20, a);
    state_.rychlost2 = randomNumber(20, a);
    state_.rychlost3 = randomNumber(20, a);
    window_.setTimerInterval(Timer::Timer4, randomNumber(10001, 3000));
}

} // namespace game
