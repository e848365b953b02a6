// Leaving the game: the quit command and any other request to close the game window, and the
// rules. None of them touches a timer or the game's state.
#include "game.h"

#include "notices.h"

namespace game {

// After a Yes nothing else runs: no close request, so the question is not asked twice.
void Game::mnuKoniecClick()
{
    window_.showNotice(quitQuestion(), [this](NoticeButton answer) {
        if (answer == NoticeButton::Yes)
            window_.endProgram();
    });
}

// A Yes lets only the game window close; an open About dialog stays until it is closed too.
void Game::unload()
{
    window_.showNotice(quitQuestion(), [this](NoticeButton answer) {
        if (answer != NoticeButton::Yes)
            window_.refuseClose();
    });
}

// The second notice once the first is answered.
void Game::mnuPravidlaClick()
{
    window_.showNotice(firstRulesNotice(),
                       [this](NoticeButton) { window_.showNotice(secondRulesNotice(), {}); });
}

} // namespace game
