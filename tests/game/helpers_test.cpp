// The shared helpers: every random whole number stays in its range, and captions are joined
// with plain decimal digits.
#include "scripted_random.h"

#include "joined.h"
#include "nahodne_cislo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <clocale>
#include <tuple>

namespace {

using testing_support::ScriptedRandom;

// The largest single-precision value below 1.
const float almostOne = std::nextafter(1.0f, 0.0f);

class NahodneCislo : public ::testing::TestWithParam<std::tuple<float, int, int, int>> {};

TEST_P(NahodneCislo, MapsRToItsWholeNumber)
{
    const auto [r, n, a, expected] = GetParam();
    ScriptedRandom random;
    random.push(r);
    EXPECT_EQ(game::nahodneCislo(random, n, a), expected);
}

INSTANTIATE_TEST_SUITE_P(
    RangesOfTheGame, NahodneCislo,
    ::testing::Values(
        // The lowest r gives a, the highest a + n - 1 and never a + n, in every range drawn.
        std::tuple{0.0f, 10001, 3000, 3000}, std::tuple{almostOne, 10001, 3000, 13000},
        std::tuple{0.0f, 5760, 0, 0}, std::tuple{almostOne, 5760, 0, 5759},
        std::tuple{almostOne, 5641, 0, 5640}, std::tuple{almostOne, 1200, 1680, 2879},
        std::tuple{0.0f, 20, -20, -20}, std::tuple{almostOne, 20, -20, -1},
        std::tuple{almostOne, 20, 1, 20}, std::tuple{almostOne, 2, 0, 1},
        // Each value takes an equal slice of [0, 1): the slices meet exactly at k / n.
        std::tuple{0.25f, 4, 0, 1}, std::tuple{std::nextafter(0.25f, 0.0f), 4, 0, 0},
        std::tuple{0.5f, 2, 0, 1}, std::tuple{std::nextafter(0.5f, 0.0f), 2, 0, 0}));

TEST(Joined, AddsPlainDecimalDigitsWhateverTheLocale)
{
    // A grouping locale must not put separators into a score.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "en_US.UTF-8");
    EXPECT_EQ(game::joined("Skóre: ", 0), "Skóre: 0");
    EXPECT_EQ(game::joined("Skóre: ", 1234567), "Skóre: 1234567");
    EXPECT_EQ(game::joined("x", -42), "x-42");
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(Joined, AddsAWordAsItIsAndNothingForAnEmptyOne)
{
    EXPECT_EQ(game::joined("Na obt: ", "ťažkú"), "Na obt: ťažkú");
    EXPECT_EQ(game::joined("Na obt: ", ""), "Na obt: ");
}

} // namespace
