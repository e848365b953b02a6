// Start-up: the window is filled, the clouds are placed and given their wind, and a greeting
// is written, with the nine random draws always in the same order.
#include "expected_design.h"

#include "fake_clock_texts.h"
#include "fake_window.h"
#include "scripted_random.h"

#include "game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using game::Control;
using game::Timer;
using testing_support::FakeClockTexts;
using testing_support::FakeWindow;
using testing_support::ScriptedRandom;

// Direction 0 goes with steps from 1 to 20, any other value here with steps from -20 to -1; the
// interval lies between 3000 and 13000 ms.
struct Wind {
    int direction;
    int steps[3];
    int interval;
};

// Leaves load() to the tests, since each has to script its nine draws first.
class StartUp : public ::testing::Test {
protected:
    StartUp() { window.setEvents(game); }

    // Must be given an array of three, as the parameter is only a pointer and its size is not
    // checked. The order of the calls is the order in which load() draws.
    void scriptLoad(int lefts[3], const Wind& wind, int greeting)
    {
        // The cloud ranges differ: lefts reach 5640, 5320 and 5000, one less than the counts
        // because they start from 0.
        random.willDraw(5641, 0, lefts[0]);
        random.willDraw(5321, 0, lefts[1]);
        random.willDraw(5001, 0, lefts[2]);
        random.willDraw(2, 0, wind.direction);
        for (int step : wind.steps)
            random.willDraw(20, wind.direction == 0 ? 1 : -20, step);
        random.willDraw(10001, 3000, wind.interval);
        random.willDraw(5, 0, greeting);
    }

    // The game is given the other three members and so has to be declared after them.
    FakeWindow window;
    ScriptedRandom random;
    FakeClockTexts clock;
    game::Game game{window, random, clock};
};

// The clock's texts are numbered by reading, so "time 1" in the caption and "time 2" in the
// tooltip prove two separate readings; one shared reading would give the same number twice.
TEST_F(StartUp, FillsTheLabelsAndTheirToolTipsReadingTheClockAfreshForEachText)
{
    int lefts[] = {0, 0, 0};
    scriptLoad(lefts, {0, {1, 1, 1}, 3000}, 0);
    game.load();

    EXPECT_EQ(window.caption(Control::Label1), expected::score(0));
    EXPECT_EQ(window.caption(Control::Label2), expected::bestScore(0));
    EXPECT_EQ(window.caption(Control::Label3), "time 1");
    EXPECT_EQ(window.caption(Control::Label4), "date 1");
    EXPECT_EQ(window.caption(Control::Label8), expected::noDifficulty);
    EXPECT_EQ(window.toolTip(Control::Label1), expected::score(0));
    EXPECT_EQ(window.toolTip(Control::Label2), expected::bestScoreToolTip(0));
    EXPECT_EQ(window.toolTip(Control::Label3), expected::timeToolTip("time 2"));
    EXPECT_EQ(window.toolTip(Control::Label4), expected::dateToolTip("date 2"));
    EXPECT_EQ(window.toolTip(Control::Label5), expected::noBestDifficultyToolTip);
    EXPECT_EQ(window.toolTip(Control::Label8), expected::noDifficulty);
    EXPECT_EQ(game.state().skore, 0);
    EXPECT_EQ(game.state().najSkore, 0);
}

// Distinct values at or near the ends of their ranges show up any swapped draw: a speed of -7 can
// only belong to the second cloud.
TEST_F(StartUp, DrawsCloudsWindAndGreetingInThatOrder)
{
    // Each cloud at the very top of its range, where a range one short would draw another left.
    int lefts[] = {5640, 5320, 5000};
    scriptLoad(lefts, {1, {-20, -7, -1}, 13000}, 4);
    game.load();

    EXPECT_EQ(random.draws, 9);
    EXPECT_EQ(window.left(Control::oblak1), 5640);
    EXPECT_EQ(window.left(Control::oblak2), 5320);
    EXPECT_EQ(window.left(Control::oblak3), 5000);
    EXPECT_EQ(game.state().rychlost1, -20);
    EXPECT_EQ(game.state().rychlost2, -7);
    EXPECT_EQ(game.state().rychlost3, -1);
    EXPECT_EQ(window.timerInterval(Timer::Timer4), 13000);
    EXPECT_EQ(window.caption(Control::lblInfo), expected::greetings[4]);
    // The clouds keep their design tops: only their lefts are drawn.
    EXPECT_EQ(window.top(Control::oblak1), 120);
    EXPECT_EQ(window.top(Control::oblak2), 480);
    EXPECT_EQ(window.top(Control::oblak3), 960);
}

// Includes both ends of the range for wind to the right, 20 and 1, which must stay positive.
TEST_F(StartUp, WindBlowsRightOnADirectionOfZero)
{
    int lefts[] = {1, 2, 3};
    scriptLoad(lefts, {0, {20, 1, 9}, 3000}, 0);
    game.load();

    EXPECT_EQ(game.state().rychlost1, 20);
    EXPECT_EQ(game.state().rychlost2, 1);
    EXPECT_EQ(game.state().rychlost3, 9);
}

TEST_F(StartUp, TheDrawnIntervalOfTheWindTimerReplacesItsDesignFromThatMoment)
{
    int lefts[] = {0, 0, 0};
    scriptLoad(lefts, {0, {1, 1, 1}, 3456}, 0);
    game.load();

    // No time has passed since the window was made, so the next tick is due at the interval
    // itself, 3456.
    EXPECT_EQ(window.nextTick(Timer::Timer4), 3456);
}

TEST_F(StartUp, LeavesTheRestAsDesigned)
{
    int lefts[] = {0, 0, 0};
    scriptLoad(lefts, {0, {1, 1, 1}, 3000}, 0);
    game.load();

    EXPECT_EQ(window.caption(Control::Label5), expected::noBestDifficulty);
    EXPECT_EQ(window.caption(Control::mnuPauza), expected::menuCaption("mnuPauza"));
    EXPECT_TRUE(game.state().obtiaznost.empty());
    EXPECT_FALSE(game.state().hraBezi);
    EXPECT_FALSE(window.isVisible(Control::bafo));
    EXPECT_FALSE(window.isVisible(Control::lblPauza));
    EXPECT_FALSE(window.isEnabled(Control::mnuPauza));
    EXPECT_TRUE(window.isEnabled(Control::mnuStart));
    for (Timer timer : {Timer::Timer1, Timer::Timer2})
        EXPECT_FALSE(window.isTimerEnabled(timer)) << game::name(timer);
    // These five run from the start, while the two above wait for a game.
    for (Timer timer : {Timer::Timer3, Timer::Timer4, Timer::Timer5, Timer::Timer6, Timer::Timer7})
        EXPECT_TRUE(window.isTimerEnabled(timer)) << game::name(timer);
    const auto& log = window.log();
    const bool touchesAnotherTimer =
        std::any_of(log.begin(), log.end(), [](const std::string& line) {
            // The one timer line allowed is the wind interval, and its 3000 repeats the value
            // scripted above; changing one means changing the other.
            return line.find("Timer") != std::string::npos && line != "interval Timer4 3000";
        });
    EXPECT_FALSE(touchesAnotherTimer);
}

class Greeting : public StartUp, public ::testing::WithParamInterface<int> {};

// The greeting is the last of the nine draws, so the others can stay fixed while only its number
// varies.
TEST_P(Greeting, IsTheOneOfTheDrawnNumber)
{
    int lefts[] = {0, 0, 0};
    scriptLoad(lefts, {0, {1, 1, 1}, 3000}, GetParam());
    game.load();

    // A number past the end of the table makes at() throw, which fails the test instead of reading
    // beyond it.
    EXPECT_EQ(window.caption(Control::lblInfo),
              expected::greetings.at(static_cast<std::size_t>(GetParam())));
}

std::string greetingName(::testing::TestParamInfo<int> case_)
{
    return std::to_string(case_.param);
}

// Range leaves out its end, so this gives 0 to 4, the five values the greeting draw can take.
INSTANTIATE_TEST_SUITE_P( // clazy:exclude=function-args-by-value GoogleTest's own signature
    EveryNumber, Greeting, ::testing::Range(0, 5), greetingName);

} // namespace
