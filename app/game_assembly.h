// The game put together on its window: the one way that the program, its benchmark and the
// window tests build and start a game, so that none of them can drift from what a player gets.
#pragma once

#include "clock_texts.h"
#include "game.h"
#include "game_window.h"
#include "game_window_operations.h"
#include "random_source.h"
#include "system_platform.h"
#include "window_events.h"

#include <QtGlobal>

#include <memory>
#include <optional>
#include <type_traits>

namespace app {

class GameAssembly {
public:
    // The window and its operations alone, with no handlers behind it: its events go nowhere.
    GameAssembly();
    // The window and its operations, with its events going to these handlers.
    explicit GameAssembly(game::WindowEvents& events);
    // The game on the window, drawing from random and reading clock. The operations may be a
    // kind of the window's own, made as they are (the benchmark's answer each notice at once).
    template <typename Operations = ui::GameWindowOperations>
    GameAssembly(game::RandomSource& random, game::ClockTexts& clock,
                 std::type_identity<Operations> /*kind*/ = {});

    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;
    GameAssembly(GameAssembly&&) = delete;
    GameAssembly& operator=(GameAssembly&&) = delete;
    ~GameAssembly();

    // The game's start-up, where there is a game, and then the window shown.
    void start();

    ui::GameWindow& window() { return window_; }
    ui::GameWindowOperations& operations() { return *operations_; }
    // Only where the assembly holds a game.
    game::Game& game()
    {
        Q_ASSERT(game_);
        return *game_;
    }

private:
    // Gone in the reverse order: the game, then its operations, then the window they act on.
    platform::SystemRegistry registry_;
    platform::SystemProgramFiles files_;
    ui::GameWindow window_;
    std::unique_ptr<ui::GameWindowOperations> operations_;
    std::optional<game::Game> game_;
};

template <typename Operations>
GameAssembly::GameAssembly(game::RandomSource& random, game::ClockTexts& clock,
                           std::type_identity<Operations> /*kind*/)
    : operations_(std::make_unique<Operations>(window_, registry_, files_))
{
    game_.emplace(*operations_, random, clock);
    window_.setEvents(*game_);
}

} // namespace app
