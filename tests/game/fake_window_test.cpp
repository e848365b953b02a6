// The fake window's timers keep the game window's timer rules, which every test of the logic
// relies on.
#include "fake_window.h"

#include "window_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using game::Timer;
using testing_support::FakeWindow;

// Records every tick with its time, and lets a test act inside a tick.
class TickRecorder final : public game::WindowEvents {
public:
    // The recorder registers itself as the window's receiver of events, so a test only has to
    // declare it after the window. It keeps a reference, so the window must outlive it.
    explicit TickRecorder(FakeWindow& window) : window_(window) { window.setEvents(*this); }

    void load() override {}
    void unload() override {}
    void click(game::Control) override {}
    void mouseMove(game::Control) override {}
    void timer(Timer timer) override
    {
        // The tick is recorded before onTick runs, so a tick whose action changes its own timer is
        // still listed, with the time at which it came.
        ticks.emplace_back(timer, window_.now());
        if (onTick)
            onTick(timer);
    }

    std::vector<std::pair<Timer, int>> ticks;
    std::function<void(Timer)> onTick;

private:
    FakeWindow& window_;
};

std::vector<int> timesOf(const std::vector<std::pair<Timer, int>>& ticks, Timer timer)
{
    std::vector<int> times;
    for (const auto& [name, at] : ticks)
        if (name == timer)
            times.push_back(at);
    return times;
}

// Timer2 is given no interval here: the zero it starts with keeps it silent for ten seconds, while
// it still reports itself enabled.
TEST(FakeTimers, AnIntervalOfZeroNeverFiresEvenWhenEnabled)
{
    FakeWindow window;
    TickRecorder recorder(window);
    window.setTimerEnabled(Timer::Timer2, true);
    window.advance(10000);
    EXPECT_TRUE(timesOf(recorder.ticks, Timer::Timer2).empty());
    EXPECT_TRUE(window.isTimerEnabled(Timer::Timer2));
}

TEST(FakeTimers, EnablingStartsAFreshFullIntervalAndDisablingStopsTheTicks)
{
    FakeWindow window;
    TickRecorder recorder(window);
    window.setTimerInterval(Timer::Timer2, 700);
    window.advance(500);
    window.setTimerEnabled(Timer::Timer2, true);
    window.advance(1500);
    window.setTimerEnabled(Timer::Timer2, false);
    window.advance(5000);
    // The 500 ms spent disabled do not count: enabled at 500, it ticks at 500 + 700 = 1200 and at
    // 1900, and is disabled at 2000, before the tick due at 2600.
    EXPECT_EQ(timesOf(recorder.ticks, Timer::Timer2), (std::vector{1200, 1900}));
}

TEST(FakeTimers, EnablingAnEnabledTimerKeepsItsCount)
{
    FakeWindow window;
    TickRecorder recorder(window);
    window.advance(850);
    window.setTimerEnabled(Timer::Timer3, true);
    window.advance(100);
    // Had the second enabling at 850 restarted the count, the tick would have come at 1750, after
    // the wait ends at 950.
    EXPECT_EQ(timesOf(recorder.ticks, Timer::Timer3), (std::vector{900}));
}

TEST(FakeTimers, ANewIntervalSetInsideTheOwnTickCountsFromThatTick)
{
    FakeWindow window;
    TickRecorder recorder(window);
    window.setTimerInterval(Timer::Timer4, 3000);
    recorder.onTick = [&](Timer timer) {
        if (timer == Timer::Timer4)
            window.setTimerInterval(Timer::Timer4, 5000);
    };
    window.advance(14000);
    // The old interval gives the tick at 3000; from there 5000 applies, so 8000 and 13000 follow
    // instead of 6000 and 9000.
    EXPECT_EQ(timesOf(recorder.ticks, Timer::Timer4), (std::vector{3000, 8000, 13000}));
}

TEST(FakeTimers, TicksComeInTimeOrderAcrossTimers)
{
    FakeWindow window;
    TickRecorder recorder(window);
    window.advance(1000);
    for (std::size_t i = 1; i < recorder.ticks.size(); ++i)
        EXPECT_LE(recorder.ticks[i - 1].second, recorder.ticks[i].second);
    // Ten ticks of each mover and one of the clock fit into the first second.
    EXPECT_EQ(timesOf(recorder.ticks, Timer::Timer5).size(), 10u);
    EXPECT_EQ(timesOf(recorder.ticks, Timer::Timer3), (std::vector{900}));
    EXPECT_EQ(window.now(), 1000);
}

// As the toolkit's timers do: at the moment the wind turns the clouds' move of that moment
// already goes with the new wind, because the wind was counting longer.
TEST(FakeTimers, TicksDueTogetherComeInTheOrderTheirCountsStarted)
{
    FakeWindow window;
    TickRecorder recorder(window);
    // The clock's count starts at 950 and falls due at 1000 with the mover's, whose count
    // started at its tick at 900: the mover first, though the clock is the earlier timer.
    window.advance(950);
    window.setTimerInterval(Timer::Timer3, 50);
    window.advance(50);
    std::vector<Timer> atTheEnd;
    for (const auto& [timer, at] : recorder.ticks)
        if (at == 1000)
            atTheEnd.push_back(timer);
    EXPECT_EQ(atTheEnd, (std::vector{Timer::Timer5, Timer::Timer6, Timer::Timer7, Timer::Timer3}));
}

} // namespace
