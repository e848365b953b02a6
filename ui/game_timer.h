// A timer with the game's rules, which QTimer alone does not keep: an interval of 0 never fires,
// a new interval restarts the count even while the timer runs, and no tick comes early.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

namespace ui {

class GameTimer : public QObject {
    Q_OBJECT

public:
    GameTimer(int interval, bool enabled, QObject* parent);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    // Whether a tick is due at all: enabled with a real interval.
    bool isCounting() const { return timer_.isActive(); }

signals:
    void tick();

private:
    void restartCount();
    void timerFired();
    void waitUntilDue();

    QTimer timer_;
    QDeadlineTimer due_;
    int interval_;
    bool enabled_;
};

} // namespace ui
