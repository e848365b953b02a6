// The window's timers on a front end's own clock, by the rules the window operations promise:
// a disabled timer enabled starts a full interval afresh, enabling an enabled one changes
// nothing, an interval of 0 never fires, and a new interval counts from the moment it is set,
// also inside the timer's own tick. A front end that has no timers of its own (a page, a test's
// virtual clock) keeps them here and hands out the ticks as they fall due.
#pragma once

#include "controls.h"

#include <map>
#include <optional>

namespace game {

// What becomes of the ticks a timer missed while its clock ran on and nothing asked for them.
enum class MissedTicks {
    // Each comes, in order: the clock stood for time that passed with the program awake.
    CatchUp,
    // One comes, and the timer counts afresh from then: the program slept (a page in a
    // background tab), and the clouds must not race to catch up.
    SkipToNow,
};

struct TimerTick {
    Timer timer;
    double at;
};

class TimerSchedule {
public:
    // Every timer as the design creates it, counting from now (in milliseconds).
    explicit TimerSchedule(double now);

    void setEnabled(Timer timer, bool enabled, double now);
    bool isEnabled(Timer timer) const;
    void setInterval(Timer timer, int milliseconds, double now);
    int interval(Timer timer) const;
    // When the timer ticks next, if it is counting at all.
    std::optional<double> due(Timer timer) const;
    // The earliest of them.
    std::optional<double> nextTick() const;

    // The earliest tick due by then (of two due together, the one scheduled first), its timer
    // counted on before it is handed out, so that a new interval set in the tick counts from
    // then; nothing when none is due.
    std::optional<TimerTick> takeDue(double until, MissedTicks missed);

private:
    struct State {
        bool enabled = false;
        int interval = 0;
        double due = 0;
        long scheduled = 0;
    };

    bool counting(const State& state) const { return state.enabled && state.interval > 0; }
    void schedule(State& state, double from);

    long schedules_ = 0;
    std::map<Timer, State> timers_;
};

} // namespace game
