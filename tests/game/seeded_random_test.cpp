// The random source: a value of [0, 1) from every output of the engine, never 1, and the draws
// of a program are those of its seed alone, all of it.
#include "seeded_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using game::SeededRandom;

TEST(Draws, EveryOutputOfTheEngineFallsInZeroToOne)
{
    EXPECT_EQ(game::unitValue(0), 0.0f);
    EXPECT_LT(game::unitValue(0xFFFFFFFFu), 1.0f);
}

std::vector<float> firstDraws(std::uint64_t seed)
{
    SeededRandom random(seed);
    std::vector<float> draws(8);
    for (float& draw : draws)
        draw = random.next();
    return draws;
}

TEST(Draws, TheSameSeedDrawsTheSameValues)
{
    EXPECT_EQ(firstDraws(20041228), firstDraws(20041228));
}

struct SeedPair {
    std::uint64_t first;
    std::uint64_t second;
};

class DifferentSeeds : public ::testing::TestWithParam<SeedPair> {};

// Two starts of the program, at two moments of the clock, play differently.
TEST_P(DifferentSeeds, DrawDifferentValues)
{
    EXPECT_NE(firstDraws(GetParam().first), firstDraws(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Draws, DifferentSeeds,
                         ::testing::Values(SeedPair{1, 2},
                                           // The clock's seed counts far beyond 32 bits.
                                           SeedPair{1, 1 + (std::uint64_t{1} << 32)}));

} // namespace
