// The game window's own timers on the real event loop, with the game on them: each periodic one
// keeps its period over many ticks, and a tick that the loop delivers late leaves the later ones
// on their times, as a busy machine's are; the wind timer comes an interval after it was set.
//
// A loaded machine delivers ticks late, now and then all of them for a while, but never early;
// so the checks look at the lower edge of the lateness, which a timer that keeps its times holds
// near zero and one that counts each tick from the last one's delivery leaves behind for good.
// The test makes the loop late itself at chosen times, so that such a slip is large enough to
// see whatever the machine adds.
#include "settable_random.h"

#include "game_assembly.h"
#include "game_timer.h"
#include "system_clock_texts.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using game::Timer;
using Nanoseconds = qint64;

namespace {

constexpr Nanoseconds millisecond = 1'000'000;

// How a periodic timer's ticks lie against the times they were due.
struct Measured {
    // The mean period over the runs of ticks between skips, in ns.
    double meanPeriod = 0;
    // Periods counted in those runs, and gaps long enough to be a skipped tick.
    qsizetype periods = 0;
    qsizetype skips = 0;
    // The worst of the lowest lateness in any few ticks running, in ns.
    Nanoseconds worstFloor = 0;
    qsizetype worstFloorAt = -1;
};

// A gap of this many periods means that the loop was held up for longer than a period: the timer
// rightly skips the tick it missed and counts afresh, so the ticks before and after are measured
// apart.
constexpr double skipGap = 1.75;
// Ticks in a row of which at least one is about on time, even on a loaded machine.
constexpr qsizetype floorWindow = 4;

Measured measure(const std::vector<Nanoseconds>& ticks, Nanoseconds period)
{
    Measured result;
    double spans = 0;
    std::size_t first = 0;
    const auto closeRun = [&](std::size_t end) {
        if (end - first < 2)
            return;
        spans += double(ticks[end - 1] - ticks[first]);
        result.periods += qsizetype(end - first - 1);
        // Lateness against the run's own times, k periods after its earliest-placed tick: a slip
        // that stays shows as a floor that rises and does not come down again.
        Nanoseconds grid = ticks[first];
        for (std::size_t k = first; k < end; ++k)
            grid = std::min(grid, ticks[k] - Nanoseconds(k - first) * period);
        for (std::size_t k = first; k + floorWindow <= end; ++k) {
            Nanoseconds floor = ticks[k] - grid - Nanoseconds(k - first) * period;
            for (std::size_t j = k; j < k + floorWindow; ++j)
                floor = std::min(floor, ticks[j] - grid - Nanoseconds(j - first) * period);
            if (floor > result.worstFloor) {
                result.worstFloor = floor;
                result.worstFloorAt = qsizetype(k);
            }
        }
    };
    for (std::size_t k = 1; k < ticks.size(); ++k)
        if (double(ticks[k] - ticks[k - 1]) > skipGap * double(period)) {
            ++result.skips;
            closeRun(k);
            first = k;
        }
    closeRun(ticks.size());
    result.meanPeriod = result.periods > 0 ? spans / double(result.periods) : 0;
    return result;
}

QString listed(const std::vector<Nanoseconds>& ticks, Nanoseconds from)
{
    QStringList times;
    for (Nanoseconds tick : ticks)
        times << QString::number(double(tick - from) / double(millisecond), 'f', 1);
    return times.join(QLatin1Char(' '));
}

} // namespace

class WindowTimers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void aPeriodicTimerKeepsItsPeriodAndItsTimes_data();
    void aPeriodicTimerKeepsItsPeriodAndItsTimes();
    void theWindComesAnIntervalAfterItWasSet();

private:
    // The loop held up from shortly before a clock tick is due until well after it, every
    // other clock tick: a cloud tick is due then too, as every cloud tick is 100 ms after the
    // window's start and every clock tick 900 ms.
    void holdUpTheLoopAroundTheNextClockTick();

    // Every draw gives 0: the wind always draws the shortest interval, so that it ticks often.
    testing_support::SettableRandom random_{0.0F};
    app::SystemClockTexts clock_;
    std::unique_ptr<app::GameAssembly> assembly_;
    // What the assembly holds.
    ui::GameWindow* window_ = nullptr;

    QElapsedTimer elapsed_;
    Nanoseconds loadedAt_ = 0;
    std::map<Timer, std::vector<Nanoseconds>> ticks_;
    std::vector<int> windIntervals_;
};

// How long the ticks are taken: over a hundred of a cloud's, over ten of the clock's, three of
// the wind's.
constexpr int measuredMilliseconds = 10'500;
// How late the held-up ticks come: more than the floor may be, less than a cloud's period.
constexpr int heldUpBefore = 10;
constexpr int heldUpAfter = 60;
// The highest floor of lateness that a timer keeping its times shows on a loaded machine.
constexpr Nanoseconds floorBound = 30 * millisecond;
// The mean period's tolerance: the delays of the first and last ticks of a run, spread over its
// periods; a slower machine delivers the ticks no later than a loaded one.
constexpr double periodTolerance = 0.02;

void WindowTimers::initTestCase()
{
    elapsed_.start();
    assembly_ = std::make_unique<app::GameAssembly>(random_, clock_);
    window_ = &assembly_->window();
    for (Timer timer : {Timer::Timer3, Timer::Timer4, Timer::Timer5, Timer::Timer6, Timer::Timer7})
        // After the window's own connection: the game's handler has run.
        connect(&window_->timer(timer), &ui::GameTimer::tick, this, [this, timer] {
            ticks_[timer].push_back(elapsed_.nsecsElapsed());
            if (timer == Timer::Timer4)
                windIntervals_.push_back(window_->timer(Timer::Timer4).interval());
            if (timer == Timer::Timer3 && ticks_[timer].size() % 2 == 1)
                holdUpTheLoopAroundTheNextClockTick();
        });
    loadedAt_ = elapsed_.nsecsElapsed();
    // The wind's first interval, set at start-up: nothing ticks before the loop runs.
    assembly_->start();
    windIntervals_.push_back(window_->timer(Timer::Timer4).interval());
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QTest::qWait(measuredMilliseconds);
}

void WindowTimers::cleanupTestCase() { assembly_.reset(); }

void WindowTimers::holdUpTheLoopAroundTheNextClockTick()
{
    const Nanoseconds tickedAt = ticks_[Timer::Timer3].back();
    const auto wait =
        int((tickedAt + 900 * millisecond - elapsed_.nsecsElapsed()) / millisecond) - heldUpBefore;
    QTimer::singleShot(std::max(wait, 0), Qt::PreciseTimer, this, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(heldUpBefore + heldUpAfter));
    });
}

void WindowTimers::aPeriodicTimerKeepsItsPeriodAndItsTimes_data()
{
    QTest::addColumn<Timer>("timer");
    QTest::addColumn<int>("period");
    QTest::newRow("Timer3, the clock") << Timer::Timer3 << 900;
    QTest::newRow("Timer5, oblak1's mover") << Timer::Timer5 << 100;
    QTest::newRow("Timer6, oblak2's mover") << Timer::Timer6 << 100;
    QTest::newRow("Timer7, oblak3's mover") << Timer::Timer7 << 100;
}

void WindowTimers::aPeriodicTimerKeepsItsPeriodAndItsTimes()
{
    QFETCH(Timer, timer);
    QFETCH(int, period);
    const std::vector<Nanoseconds>& ticks = ticks_[timer];
    const Measured measured = measure(ticks, period * millisecond);
    const QString all = listed(ticks, loadedAt_);
    // Nearly every period was measured: a tick skipped now and then is the machine's doing.
    const qsizetype due = measuredMilliseconds / period;
    QVERIFY2(measured.periods >= due * 8 / 10,
             qPrintable(
                 QStringLiteral("%1 periods measured of about %2, %3 ticks skipped; ticks at %4 ms")
                     .arg(measured.periods)
                     .arg(due)
                     .arg(measured.skips)
                     .arg(all)));
    QVERIFY2(measured.skips <= std::max<qsizetype>(1, due / 10),
             qPrintable(
                 QStringLiteral("%1 ticks skipped; ticks at %2 ms").arg(measured.skips).arg(all)));
    const double meanMs = measured.meanPeriod / double(millisecond);
    QVERIFY2(std::abs(meanMs - period) <= periodTolerance * period,
             qPrintable(QStringLiteral("a period of %1 ms on average; ticks at %2 ms")
                            .arg(meanMs, 0, 'f', 2)
                            .arg(all)));
    // No tick slips for good: a few ticks in a row always hold one about on time.
    QVERIFY2(
        measured.worstFloor <= floorBound,
        qPrintable(QStringLiteral("from tick %1 on, %2 ticks in a row all came %3 ms late or more; "
                                  "ticks at %4 ms")
                       .arg(measured.worstFloorAt + 1)
                       .arg(floorWindow)
                       .arg(double(measured.worstFloor) / double(millisecond), 0, 'f', 1)
                       .arg(all)));
}

void WindowTimers::theWindComesAnIntervalAfterItWasSet()
{
    const std::vector<Nanoseconds>& ticks = ticks_[Timer::Timer4];
    const QString all = listed(ticks, loadedAt_);
    // Every draw is the shortest interval.
    for (int interval : windIntervals_)
        QCOMPARE(interval, 3000);
    QVERIFY2(ticks.size() >= 3, qPrintable(QStringLiteral("ticks at %1 ms").arg(all)));
    // Each interval counts from the tick that set it, which may itself have come late.
    Nanoseconds setAt = loadedAt_;
    for (Nanoseconds tick : ticks) {
        const Nanoseconds gap = tick - setAt;
        QVERIFY2(gap >= 3000 * millisecond - millisecond && gap <= 3300 * millisecond,
                 qPrintable(QStringLiteral("ticks at %1 ms").arg(all)));
        setAt = tick;
    }
    const double meanMs =
        double(ticks.back() - loadedAt_) / double(ticks.size()) / double(millisecond);
    QVERIFY2(
        meanMs <= 3000 * (1 + periodTolerance),
        qPrintable(QStringLiteral("%1 ms apart on average; ticks at %2 ms").arg(meanMs).arg(all)));
}

QTEST_MAIN(WindowTimers)
#include "window_timers_test.moc"
