// The clock and the clouds: the clock labels follow the clock in every state, and the clouds
// drift with one wind for all three, unbounded, changing every 3 to 13 seconds.
#include "expected_design.h"

#include "fake_clock_texts.h"
#include "fake_window.h"
#include "scripted_random.h"

#include "game.h"
#include "seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using game::Control;
using game::SeededRandom;
using game::Timer;
using testing_support::FakeClockTexts;
using testing_support::FakeWindow;

// Sits between the fake window and the game and checks every wind change and every cloud move.
class CloudWatch final : public game::WindowEvents {
public:
    // Puts the watch in the game's place as the window's event handler, so every event sent by the
    // window passes through here first. The window and the game are held by reference and must
    // outlive the watch.
    CloudWatch(FakeWindow& window, game::Game& game) : window_(window), game_(game)
    {
        window.setEvents(*this);
    }

    void load() override { game_.load(); }
    void click(Control control) override { game_.click(control); }
    void mouseMove(Control control) override { game_.mouseMove(control); }
    void unload() override { game_.unload(); }

    // Reads the cloud's left and its speed before passing the tick on, since the game moves the
    // cloud inside the call. A cloud at 1000 with speed -7 must stand at 993 afterwards. For other
    // timers both values stay 0 and no move is checked.
    void timer(Timer timer) override
    {
        const auto cloud = cloudOf(timer);
        const int before = cloud ? window_.left(*cloud) : 0;
        const int step = cloud ? stepOf(timer) : 0;
        game_.timer(timer);
        if (cloud) {
            EXPECT_EQ(window_.left(*cloud), before + step) << game::name(timer);
            leftmost = std::min(leftmost, window_.left(*cloud));
            rightmost = std::max(rightmost, window_.left(*cloud));
        }
        // Timer4 is the wind's timer. Its interval is read after the game has handled the tick, so
        // it is the length of the wind just drawn, not of the one that ended.
        if (timer == Timer::Timer4)
            windChanges.push_back({window_.now(), window_.timerInterval(Timer::Timer4)});
    }

    struct WindChange {
        int at;
        int interval;
    };
    std::vector<WindChange> windChanges;
    // The extremes are shared by the three clouds.
    int leftmost = 0;
    int rightmost = 0;

private:
    // Pairs each mover with its cloud; an empty result marks a timer that moves none.
    static std::optional<Control> cloudOf(Timer timer)
    {
        switch (timer) {
        case Timer::Timer5: return Control::oblak1;
        case Timer::Timer6: return Control::oblak2;
        case Timer::Timer7: return Control::oblak3;
        default: return std::nullopt;
        }
    }

    // The last branch takes every timer but Timer5 and Timer6, so call this only for a timer that
    // cloudOf maps to a cloud.
    int stepOf(Timer timer) const
    {
        const auto& state = game_.state();
        return timer == Timer::Timer5 ? state.rychlost1
            : timer == Timer::Timer6  ? state.rychlost2
                                      : state.rychlost3;
    }

    FakeWindow& window_;
    game::Game& game_;
};

// One wind means three speeds of the same sign, each 1 to 20 in size, so no cloud stands still: 5,
// 12 and 20 pass, while 5, -3 and 7 fail.
void expectOneWind(const game::GameState& state)
{
    for (int step : {state.rychlost1, state.rychlost2, state.rychlost3}) {
        EXPECT_GE(std::abs(step), 1);
        EXPECT_LE(std::abs(step), 20);
    }
    EXPECT_TRUE((state.rychlost1 > 0 && state.rychlost2 > 0 && state.rychlost3 > 0)
                || (state.rychlost1 < 0 && state.rychlost2 < 0 && state.rychlost3 < 0));
}

TEST(Clouds, DriftForHoursWithOneWindForAllUnboundedAndWhole)
{
    FakeWindow window;
    SeededRandom random(2004);
    FakeClockTexts clock;
    game::Game game(window, random, clock);
    CloudWatch watch(window, game);
    game.load();
    // The extremes start from a real position; left at 0, they could report a place where no cloud
    // has been.
    watch.leftmost = watch.rightmost = window.left(Control::oblak1);
    // The game is loaded at window time 0, so the first wind counts from there: with an interval
    // of 3500 the first change must come at 3500.
    int windDrawnAt = 0;
    int interval = window.timerInterval(Timer::Timer4);
    expectOneWind(game.state());

    constexpr int threeHours = 3 * 60 * 60 * 1000;
    while (window.now() < threeHours) {
        // One second is shorter than the shortest wind, 3000 ms, so a step brings at most one
        // change and the game's state still holds the speeds drawn with it.
        window.advance(1000);
        for (; !watch.windChanges.empty(); watch.windChanges.erase(watch.windChanges.begin())) {
            const auto change = watch.windChanges.front();
            // Each wind lasts exactly the interval drawn with it.
            EXPECT_EQ(change.at, windDrawnAt + interval);
            EXPECT_GE(change.interval, 3000);
            EXPECT_LE(change.interval, 13000);
            windDrawnAt = change.at;
            interval = change.interval;
            expectOneWind(game.state());
        }
        // Stops at the first failure, which could otherwise repeat at every later move.
        if (testing::Test::HasFailure())
            break;
    }
    // Nothing keeps the clouds inside the window: at some time they are wholly outside it.
    EXPECT_LT(watch.leftmost, -480);
    EXPECT_GT(watch.rightmost, 6255);
}

TEST(Clouds, AMoverTakesTheLeftFromTheControlEachTime)
{
    FakeWindow window;
    SeededRandom random(1);
    FakeClockTexts clock;
    game::Game game(window, random, clock);
    window.setEvents(game);
    game.load();
    // Puts the cloud far from where the game left it; a mover working from its own remembered
    // position would bring it back. The 100 ms that follow hold one tick of the mover and no wind
    // change, so the speed read afterwards is the one used.
    window.setLeft(Control::oblak2, -100000);
    window.advance(100);

    EXPECT_EQ(window.left(Control::oblak2), -100000 + game.state().rychlost2);
}

// A loaded game on the fake window, its draws from a fixed seed.
class Clock : public ::testing::Test {
protected:
    Clock()
    {
        window.setEvents(game);
        game.load();
    }

    // Members are built in this order, so the game comes last, after the three objects it is
    // given.
    FakeWindow window;
    SeededRandom random{7};
    FakeClockTexts clock;
    game::Game game{window, random, clock};
};

TEST_F(Clock, EachTickWritesTheFourTextsInOrderReadingTheClockAfreshAlsoWhileHidden)
{
    game.click(Control::mnuStredna);
    ASSERT_FALSE(window.isVisible(Control::Label3));
    // Stops 1 ms before the clock's tick at 900, so that the cleared log and the read count belong
    // to that tick alone.
    window.advance(899);
    window.clearLog();
    const int reads = clock.timeReads;

    window.advance(1);

    std::vector<std::string> clockLines;
    // The clouds' movers fall due at 900 too, so only the lines naming the two clock labels are
    // kept.
    for (const auto& line : window.log())
        if (line.find("Label3") != std::string::npos || line.find("Label4") != std::string::npos)
            clockLines.push_back(line);
    // Texts are numbered by reading: if reads is 2, the caption shows time 3 and the tooltip time
    // 4, which proves a second reading. Dates are numbered from the same count, so this relies on
    // both having been read equally often before.
    const auto time = [&](int n) { return "time " + std::to_string(reads + n); };
    const auto date = [&](int n) { return "date " + std::to_string(reads + n); };
    EXPECT_EQ(clockLines,
              (std::vector<std::string>{
                  "caption Label3 " + time(1),
                  "caption Label4 " + date(1),
                  "tooltip Label3 " + expected::timeToolTip(time(2)),
                  "tooltip Label4 " + expected::dateToolTip(date(2)),
              }));
    EXPECT_FALSE(window.isVisible(Control::Label3));
}

TEST_F(Clock, TicksEvery900MillisecondsInEveryState)
{
    const int afterLoad = clock.timeReads;
    window.advance(9000);
    game.click(Control::mnuLahka);
    window.advance(9000);
    game.click(Control::mnuPauza);
    window.advance(9000);

    // Three spans of 9000 ms hold 10 ticks each, and a tick reads the time twice, for caption and
    // tooltip: 60 reads. Reads made while loading are subtracted.
    EXPECT_EQ(clock.timeReads - afterLoad, 2 * 30);
}

} // namespace
