/*
 * Keeps a due time for each timer and never reads a clock: callers pass in the current time.
 * Setters reschedule through schedule(), and takeDue hands out one tick per call, so a caller
 * repeats it until it returns nothing.
 */
#include "timer_schedule.h"

#include "window_design.h"

namespace game {

TimerSchedule::TimerSchedule(double now)
{
    for (const TimerDesign& row : design::timers()) {
        State state{row.enabled, row.interval};
        schedule(state, now);
        timers_[row.name] = state;
    }
}

// The running number records the order of scheduling, which settles ties in takeDue.
void TimerSchedule::schedule(State& state, double from)
{
    state.due = from + state.interval;
    state.scheduled = schedules_++;
}

void TimerSchedule::setEnabled(Timer timer, bool enabled, double now)
{
    State& state = timers_.at(timer);
    // This must compare with the old flag, before it is overwritten, or a running timer would
    // restart.
    if (enabled && !state.enabled)
        schedule(state, now);
    state.enabled = enabled;
}

bool TimerSchedule::isEnabled(Timer timer) const { return timers_.at(timer).enabled; }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the interval, then the moment it is set
void TimerSchedule::setInterval(Timer timer, int milliseconds, double now)
{
    State& state = timers_.at(timer);
    state.interval = milliseconds;
    schedule(state, now);
}

int TimerSchedule::interval(Timer timer) const { return timers_.at(timer).interval; }

std::optional<double> TimerSchedule::due(Timer timer) const
{
    const State& state = timers_.at(timer);
    if (!counting(state))
        return std::nullopt;
    return state.due;
}

std::optional<double> TimerSchedule::nextTick() const
{
    std::optional<double> earliest;
    for (const auto& [timer, state] : timers_)
        if (counting(state) && (!earliest || state.due < *earliest))
            earliest = state.due;
    return earliest;
}

std::optional<TimerTick> TimerSchedule::takeDue(double until, MissedTicks missed)
{
    State* next = nullptr;
    Timer nextTimer{};
    for (auto& [timer, state] : timers_) {
        if (!counting(state) || state.due > until)
            continue;
        // Map order must not decide between equal due times.
        if (!next || state.due < next->due
            || (state.due == next->due && state.scheduled < next->scheduled)) {
            next = &state;
            nextTimer = timer;
        }
    }
    if (!next)
        return std::nullopt;
    const double at = next->due;
    // With interval 100, a tick due at 1000 and until 1250, SkipToNow sets the next at 1350,
    // CatchUp at 1100. With until 1050 both give 1100, keeping the rhythm.
    const bool behind = at + next->interval <= until;
    schedule(*next, missed == MissedTicks::SkipToNow && behind ? until : at);
    return TimerTick{nextTimer, at};
}

} // namespace game
