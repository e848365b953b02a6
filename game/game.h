// The game window's state and its event handlers, written against the window operations only.
#pragma once

#include "clock_texts.h"
#include "game_state.h"
#include "random_source.h"
#include "window_events.h"
#include "window_operations.h"

#include <string>

namespace game {

struct Difficulty;

class Game final : public WindowEvents {
public:
    Game(WindowOperations& window, RandomSource& random, ClockTexts& clock);

    void load() override;
    void click(Control control) override;
    void mouseMove(Control control) override;
    void timer(Timer timer) override;
    void unload() override;

    const GameState& state() const { return state_; }

private:
    int randomNumber(int n, int a);
    // The score as its label and the label's tooltip show it.
    std::string skoreText() const;

    // Start-up and the wind.
    void novyVietor();

    // Play.
    void startGame(const Difficulty& difficulty);
    void novyObrazok();
    void timer1Timer();
    void bafoClick();
    void timer2Timer();
    // Once the game-over notice is answered.
    void endGame(bool beaten);
    void label5MouseMove();
    void prepniPauzu(bool withRemark);

    // The clock and the clouds.
    void timer3Timer();
    void showClockCaptions();
    void showClockToolTips();
    void moveCloud(Control cloud, int step);

    // Leaving and the notices.
    void mnuKoniecClick();
    void mnuPravidlaClick();

    WindowOperations& window_;
    RandomSource& random_;
    ClockTexts& clock_;
    GameState state_;
};

} // namespace game
