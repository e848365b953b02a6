// The game's timers on real Qt timers: an interval of 0 never fires, enabling starts a fresh
// interval, a new interval counts from the moment it is set, a disabled timer stays silent, and no
// tick comes before its time, on any platform's timers.
#include "game_timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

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
void GameTimerRules::enablingARunningTimerLeavesItsCount()
{
    QElapsedTimer clock;
    qint64 tickedAt = -1;
    clock.start();
    ui::GameTimer timer(400, true, nullptr);
    connect(&timer, &ui::GameTimer::tick, this, [&] {
        if (tickedAt < 0)
            tickedAt = clock.elapsed();
    });
    QTest::qWait(250);
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(tickedAt >= 0, 2000);
    // Counted afresh, it would come no sooner than 650 ms.
    QVERIFY2(tickedAt < 600, qPrintable(QString::number(tickedAt)));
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

QTEST_MAIN(GameTimerRules)
#include "game_timer_test.moc"
