#include "game_timer.h"

namespace ui {

GameTimer::GameTimer(int interval, bool enabled, QObject* parent)
    : QObject(parent), interval_(interval), enabled_(enabled)
{
    // A coarse timer may be 5 % off; the countdown must be exact to the millisecond.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::tick);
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
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace ui
