/*
 * Builds the window without a game, leaving game_ empty, so start() just shows it; a held game
 * loads first.
 */
#include "game_assembly.h"

namespace app {

GameAssembly::GameAssembly()
    : operations_(std::make_unique<ui::GameWindowOperations>(window_, registry_, files_))
{}

GameAssembly::GameAssembly(game::WindowEvents& events) : GameAssembly()
{
    window_.setEvents(events);
}

GameAssembly::~GameAssembly() = default;

void GameAssembly::start()
{
    if (game_)
        game_->load();
    window_.show();
}

} // namespace app
