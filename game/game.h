// The game window's state and its event handlers, written against the window operations only.
#pragma once

#include "clock_texts.h"
#include "game_state.h"
#include "random_source.h"
#include "window_events.h"
#include "window_operations.h"

namespace game {

class Game : public WindowEvents {
public:
    Game(WindowOperations& window, RandomSource& random, ClockTexts& clock);

    void load() override;
    void timer(Timer timer) override;

    const GameState& state() const { return state_; }

private:
    int draw(int n, int a);
    void novyVietor();

    WindowOperations& window_;
    RandomSource& random_;
    ClockTexts& clock_;
    GameState state_;
};

} // namespace game
