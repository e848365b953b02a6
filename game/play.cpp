// A game from its start to its end: the face and its hits, the countdown, pause and resume.
#include "game.h"

#include "difficulty.h"
#include "joined.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// The remarks are the design's, letter for letter: "vybrať obtiaž." ends short, "Akože ti si čo
// myslíš?" keeps its word order and "nachvíľu" is one word, as designed.
constexpr std::array<std::string_view, 5> closingRemarks = {
    "Čo nehráš? Klikni na Hra/Nová hra a hraj :)!",
    "Skús prekonať naj skóre a hraj znova :).",
    "Stačí klik na Hra/Nová hra a vybrať obtiaž.",
    "No tak sa pusti znova do hrania...",
    "Vidím, že ťa to baví :)...",
};

constexpr std::array<std::string_view, 4> pauseRemarks = {
    "Fuj, iba padavky potrebujú pauzu :)!",
    "Pauza? Akože ti si čo myslíš? Veď hraj!",
    "Klikni na nápis Pauza pre pokračovanie v hre.",
    "Tak teraz si nachvíľu oddýchni :)...",
};

constexpr std::array<std::string_view, 4> resumeRemarks = {
    "No tak klikaj až sa uklikáš :)...",
    "Hraj ako len dokážeš.",
    "Prekonaj svoje naj skóre!",
    "Vidím, že ťa to baví :)...",
};

std::string startRemark(int number, const Difficulty& difficulty)
{
    constexpr std::array<std::string_view, 4> remarks = {
        "No tak klikaj až sa uklikáš :)...",
        "Hraj ako len dokážeš.",
        "",
        "Vidím, že ťa to baví :)...",
    };
    return std::string(number == 2 ? difficulty.startRemark : remarks.at(number));
}

} // namespace

// The countdown is not started here: the first face of a game has no time limit.
void Game::startGame(const Difficulty& difficulty)
{
    window_.setEnabled(Control::bafo, true);
    window_.setEnabled(Control::mnuStart, false);
    window_.setEnabled(Control::mnuPauza, true);
    window_.setVisible(Control::Label3, false);
    window_.setVisible(Control::Label4, false);
    state_.skore = 0;
    state_.obtiaznost = difficulty.word;
    window_.setCaption(Control::Label1, skoreText());
    window_.setCaption(Control::Label8, std::string(difficulty.caption));
    window_.setToolTip(Control::Label8, std::string(difficulty.caption));
    state_.hraBezi = true;
    novyObrazok();
    window_.setCaption(Control::lblInfo, startRemark(randomNumber(4, 0), difficulty));
    window_.setTimerEnabled(Timer::Timer1, true);
}

void Game::novyObrazok()
{
    window_.copyPicture(randomNumber(2, 0) == 0 ? Control::Image1 : Control::Image2, Control::bafo);
}

// Places a hidden face; it looks at nothing but whether the face is shown, so a placement that
// falls into a pause shows the face still disabled.
void Game::timer1Timer()
{
    if (window_.isVisible(Control::bafo))
        return;
    const int x = randomNumber(5760, 0);
    const int y = randomNumber(1200, 1680);
    window_.setLeft(Control::bafo, x);
    window_.setTop(Control::bafo, y);
    window_.setVisible(Control::bafo, true);
    window_.setTimerEnabled(Timer::Timer1, false);
}

// Stopping and starting the countdown again means the time before the hit never counts.
void Game::bafoClick()
{
    if (!window_.isEnabled(Control::bafo))
        return;
    if (const auto limit = countdownLimit(state_.obtiaznost))
        window_.setTimerInterval(Timer::Timer2, *limit);
    window_.setVisible(Control::bafo, false);
    window_.setTimerEnabled(Timer::Timer2, false);
    ++state_.skore;
    window_.setCaption(Control::Label1, skoreText());
    novyObrazok();
    window_.setTimerEnabled(Timer::Timer2, true);
    window_.setTimerEnabled(Timer::Timer1, true);
}

// The notice comes before any change on screen: behind it the game still stands as it ended.
void Game::timer2Timer()
{
    window_.setTimerEnabled(Timer::Timer2, false);
    const bool beaten = state_.skore > state_.najSkore;
    const std::string score = joined("Nestihol si trafiť bafo! Získal si skóre: ", state_.skore);
    const std::string text = beaten ? score + " a prekonal si tým najlepšie skóre."
                                    : score + ", ale neprekonal si najlepšie skóre.";
    window_.showNotice({text, "Prehral si", NoticeKind::Information},
                       [this, beaten](NoticeButton) { endGame(beaten); });
}

void Game::endGame(bool beaten)
{
    if (beaten) {
        state_.najSkore = state_.skore;
        window_.setCaption(Control::Label2, joined("Naj skóre: ", state_.najSkore));
        window_.setCaption(Control::Label5, joined("Na obt: ", state_.obtiaznost));
    }
    window_.setCaption(Control::lblInfo, std::string(closingRemarks.at(randomNumber(5, 0))));
    window_.setCaption(Control::Label8, std::string(noDifficulty));
    window_.setToolTip(Control::Label8, std::string(noDifficulty));
    window_.setVisible(Control::Label3, true);
    window_.setVisible(Control::Label4, true);
    window_.setEnabled(Control::bafo, false);
    window_.setVisible(Control::bafo, false);
    window_.setEnabled(Control::mnuStart, true);
    window_.setEnabled(Control::mnuPauza, false);
    state_.hraBezi = false;
}

// The caption names the difficulty of the best score; the hover text that of the latest game.
void Game::label5MouseMove()
{
    if (state_.obtiaznost.empty())
        return;
    window_.setToolTip(Control::Label5, joined("Na obtiažnosť: ", state_.obtiaznost));
}

// Reached only in a game, running or paused: the menu item is disabled and the caption hidden
// otherwise.
void Game::prepniPauzu(bool withRemark)
{
    const bool pausing = state_.hraBezi;
    state_.hraBezi = !pausing;
    if (pausing && window_.isTimerEnabled(Timer::Timer2))
        window_.setTimerEnabled(Timer::Timer2, false);
    if (!pausing && !window_.isTimerEnabled(Timer::Timer2))
        window_.setTimerEnabled(Timer::Timer2, true);
    window_.setVisible(Control::Label3, pausing);
    window_.setVisible(Control::Label4, pausing);
    window_.setVisible(Control::lblPauza, pausing);
    window_.setVisible(Control::lblPauza2, pausing);
    // The face keeps its place and picture.
    window_.setEnabled(Control::bafo, !pausing);
    window_.setVisible(Control::bafo, !pausing);
    window_.setCaption(Control::mnuPauza, pausing ? "Pokračovať" : "Pauza");
    if (withRemark) {
        const auto& remarks = pausing ? pauseRemarks : resumeRemarks;
        window_.setCaption(Control::lblInfo, std::string(remarks.at(randomNumber(4, 0))));
    }
}

} // namespace game
