// The game's timers on real Qt timers: an interval of 0 never fires, enabling starts a fresh
// interval, a new interval counts from the moment it is set, a disabled timer stays silent, no
// tick comes before its time, on any platform's timers, and a stalled timer does not catch up.
#include "game_timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <thread>

class GameTimerRules : public QObject {
    Q_OBJECT

private slots:
    void anIntervalOfZeroNeverFires();
    void enablingStartsAFreshFullInterval();
    void enablingARunningTimerLeavesItsCount();
    void aNewIntervalInsideTheOwnTickCountsFromThatTick();
    void aDisabledTimerStaysSilent();
    void noTickComesEarly_data();
    void noTickComesEarly();
    void afterAStallTheTicksCountAfresh();
};

void GameTimerRules::anIntervalOfZeroNeverFires()
{
    ui::GameTimer timer(0, true, nullptr);
    QSignalSpy ticks(&timer, &ui::GameTimer::tick);
    QTest::qWait(200);
    QCOMPARE(ticks.count(), 0);
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.isCounting());
}

void GameTimerRules::enablingStartsAFreshFullInterval()
{
    ui::GameTimer timer(150, false, nullptr);
    QTest::qWait(100);
    QElapsedTimer clock;
    qint64 tickedAt = -1;
    connect(&timer, &ui::GameTimer::tick, this, [&] {
        if (tickedAt < 0)
            tickedAt = clock.elapsed();
    });
    clock.start();
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(tickedAt >= 0, 2000);
    QVERIFY2(tickedAt >= 149, qPrintable(QString::number(tickedAt)));
}

// Enabling a timer that is already enabled is no new start: only a disabled timer counts afresh.
// A timer started at that moment with a shorter interval is due after the one that kept its count
// and before one counted afresh; the loop delivers expired timers in the order they were due, so
// the order holds however late a loaded machine delivers them.
void GameTimerRules::enablingARunningTimerLeavesItsCount()
{
    QStringList ticked;
    ui::GameTimer timer(400, true, nullptr);
    connect(&timer, &ui::GameTimer::tick, this, [&] { ticked << QStringLiteral("enabled twice"); });
    QTest::qWait(250);
    timer.setEnabled(true);
    ui::GameTimer reference(300, true, nullptr);
    connect(&reference, &ui::GameTimer::tick, this,
            [&] { ticked << QStringLiteral("started then"); });
    QTRY_VERIFY_WITH_TIMEOUT(ticked.size() >= 2, 5000);
    QCOMPARE(ticked.first(), QStringLiteral("enabled twice"));
}

void GameTimerRules::aNewIntervalInsideTheOwnTickCountsFromThatTick()
{
    ui::GameTimer timer(50, true, nullptr);
    QElapsedTimer clock;
    QList<qint64> ticks;
    connect(&timer, &ui::GameTimer::tick, this, [&] {
        ticks.append(clock.elapsed());
        if (ticks.size() == 1)
            timer.setInterval(300);
    });
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(ticks.size(), 2, 3000);
    const qint64 gap = ticks.at(1) - ticks.at(0);
    QVERIFY2(gap >= 299, qPrintable(QString::number(gap)));
}

void GameTimerRules::aDisabledTimerStaysSilent()
{
    ui::GameTimer timer(20, true, nullptr);
    QSignalSpy ticks(&timer, &ui::GameTimer::tick);
    QVERIFY(ticks.wait(1000));
    timer.setEnabled(false);
    const auto before = ticks.count();
    QTest::qWait(150);
    QCOMPARE(ticks.count(), before);
    // Re-timing a disabled timer does not wake it.
    timer.setInterval(10);
    QTest::qWait(100);
    QCOMPARE(ticks.count(), before);
}

void GameTimerRules::noTickComesEarly_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ticks");
    QTest::newRow("countdown at Ťažká") << 700 << 1;
    QTest::newRow("countdown at Stredná") << 900 << 1;
    QTest::newRow("countdown at Ľahká") << 1000 << 1;
    QTest::newRow("cloud mover") << 100 << 10;
}

void GameTimerRules::noTickComesEarly()
{
    QFETCH(int, interval);
    QFETCH(int, ticks);
    QElapsedTimer clock;
    QList<qint64> tickedAt;
    clock.start();
    ui::GameTimer timer(interval, true, nullptr);
    connect(&timer, &ui::GameTimer::tick, this, [&] { tickedAt.append(clock.nsecsElapsed()); });
    QTRY_COMPARE_WITH_TIMEOUT(tickedAt.size(), ticks, 10 * ticks * interval);
    for (qsizetype i = 0; i < tickedAt.size(); ++i) {
        const qint64 due = (i + 1) * interval * qint64(1'000'000);
        QVERIFY2(
            tickedAt.at(i) >= due,
            qPrintable(
                QStringLiteral("tick %1 came %2 ns early").arg(i + 1).arg(due - tickedAt.at(i))));
    }
}

// A loop held up for many intervals (a loaded machine, a laptop woken up) gets one late tick for
// all it missed: the missed ones in a burst would make a cloud jump. The later ticks are due a
// whole interval apart from the late one on, and a loaded machine only delivers them later.
void GameTimerRules::afterAStallTheTicksCountAfresh()
{
    constexpr int interval = 50;
    constexpr qint64 stall = qint64{10} * interval;
    ui::GameTimer timer(interval, true, nullptr);
    QElapsedTimer clock;
    QList<qint64> tickedAt;
    connect(&timer, &ui::GameTimer::tick, this, [&] {
        tickedAt.append(clock.elapsed());
        if (tickedAt.size() == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(stall));
        if (tickedAt.size() == 5)
            timer.setEnabled(false);
    });
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(tickedAt.size(), 5, 20 * stall);
    QVERIFY(tickedAt.at(1) - tickedAt.at(0) >= stall);
    // Half an interval: the time between a tick's count and its handler, even on a loaded
    // machine, is far below it, and the ticks of a burst come at once.
    for (qsizetype i = 2; i < tickedAt.size(); ++i)
        QVERIFY2(tickedAt.at(i) - tickedAt.at(1) >= (i - 1) * interval - interval / 2,
                 qPrintable(QStringLiteral("tick %1 came %2 ms after the late one")
                                .arg(i + 1)
                                .arg(tickedAt.at(i) - tickedAt.at(1))));
}

QTEST_MAIN(GameTimerRules)
#include "game_timer_test.moc"
