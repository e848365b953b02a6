// Once the event loop has ended the program ends with the loop's status, also where the toolkit's
// teardown never returns, and keeps what it wrote; a teardown that returns in time runs to its end,
// exit handlers and their status included.
#include <QProcess>
#include <QTest>

class ExitDeadlineTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithTheLoopsStatus_data();
    void endsWithTheLoopsStatus();
};

void ExitDeadlineTest::endsWithTheLoopsStatus_data()
{
    QTest::addColumn<QString>("teardown");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("never returns") << "hang" << 7 << QByteArray("written before the teardown\n");
    QTest::newRow("returns in time")
        << "slow-exit" << 0 << QByteArray("written before the teardown\nexit handlers done\n");
}

void ExitDeadlineTest::endsWithTheLoopsStatus()
{
    QFETCH(QString, teardown);
    QFETCH(int, status);
    QFETCH(QByteArray, output);

    QProcess child;
    child.start(QStringLiteral(BAFIK_EXIT_DEADLINE_CHILD), {teardown});
    QVERIFY2(child.waitForFinished(60'000), "the program did not end");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), status);
    QCOMPARE(child.readAllStandardOutput(), output);
}

QTEST_GUILESS_MAIN(ExitDeadlineTest)
#include "exit_deadline_test.moc"
