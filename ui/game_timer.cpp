#include "game_timer.h"

namespace ui {

GameTimer::GameTimer(int interval, bool enabled, QObject* parent)
    : QObject(parent), interval_(interval), enabled_(enabled)
{
    // A coarse timer may be 5 % off; the countdown must be exact to the millisecond.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::timerFired);
    restartCount();
}

void GameTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restartCount();
}

void GameTimer::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    restartCount();
}

void GameTimer::restartCount()
{
    if (enabled_ && interval_ > 0) {
        due_ = QDeadlineTimer(interval_, Qt::PreciseTimer);
        waitUntilDue();
    } else {
        timer_.stop();
    }
}

void GameTimer::timerFired()
{
    // Windows' timers (and Wine's) may fire a tick or two of the system clock early; the player
    // still gets the whole interval.
    if (!due_.hasExpired()) {
        waitUntilDue();
        return;
    }
    // The next tick is due an interval after this one was, so the ticks keep their period; after
    // a stall the count starts afresh rather than catching up in a burst.
    due_ += interval_;
    if (due_.hasExpired())
        due_ = QDeadlineTimer(interval_, Qt::PreciseTimer);
    waitUntilDue();
    // A handler may set a new interval or disable the timer: that restarts the count from here.
    emit tick();
}

void GameTimer::waitUntilDue()
{
    constexpr qint64 nanosecondsPerMillisecond = 1'000'000;
    const qint64 left = due_.remainingTimeNSecs();
    timer_.start(
        static_cast<int>((left + nanosecondsPerMillisecond - 1) / nanosecondsPerMillisecond));
}

} // namespace ui
