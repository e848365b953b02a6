/*
 * Keeps the difficulties in one constant table, which the accessors read by position and
 * countdownLimit searches by word.
 */
#include "difficulty.h"

#include <array>

namespace game {

namespace {

// "Obtiažnosť" is the design's spelling, here as everywhere in the game.
const std::array<Difficulty, 3> difficulties{{
    {"ľahkú", "Obtiažnosť: ľahká", "Snaž sa prekonať svoje naj skóre.", 1000},
    {"strednú", "Obtiažnosť: stredná", "Prekonaj svoje naj skóre!", 900},
    {"ťažkú", "Obtiažnosť: ťažká", "Prekonaj svoje naj skóre!", 700},
}};

} // namespace

// The indexes follow the table's row order, so reordering the rows means changing them too.
const Difficulty& lahka() { return difficulties[0]; }
const Difficulty& stredna() { return difficulties[1]; }
const Difficulty& tazka() { return difficulties[2]; }

std::optional<int> countdownLimit(std::string_view obtiaznost)
{
    // "strednú" gives 900; the caption's form "stredná" matches no row.
    for (const Difficulty& difficulty : difficulties)
        if (difficulty.word == obtiaznost)
            return difficulty.limitMilliseconds;
    return std::nullopt;
}

} // namespace game
