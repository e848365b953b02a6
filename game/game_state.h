// The game window's fields, kept for the whole run and in memory only.
#pragma once

#include <string>

namespace game {

struct GameState {
    int skore = 0;
    int najSkore = 0;
    // Empty until the first game: no difficulty word compares equal to it.
    std::string obtiaznost;
    bool hraBezi = false;
    // Cloud steps in twips per mover tick; negative goes left.
    int rychlost1 = 0;
    int rychlost2 = 0;
    int rychlost3 = 0;
};

} // namespace game
