// The program's clock texts are the platform's local clock: the time in the time's format and the
// date in the date's, each read when asked. In the C locale the two formats cannot be mistaken
// for each other.
#include "system_clock_texts.h"

#include "local_clock.h"

#include <QTest>

#include <clocale>
#include <functional>
#include <regex>
#include <string>

class SystemClock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachTextIsThePlatformsOwn_data();
    void eachTextIsThePlatformsOwn();
};

void SystemClock::initTestCase() { QVERIFY(std::setlocale(LC_ALL, "C")); }

void SystemClock::eachTextIsThePlatformsOwn_data()
{
    QTest::addColumn<bool>("date");
    QTest::addColumn<std::string>("format");
    QTest::newRow("time") << false << std::string(R"(\d\d:\d\d:\d\d)");
    QTest::newRow("date") << true << std::string(R"(\d\d/\d\d/\d\d)");
}

// The clock may pass a second, or midnight, between two readings: the text is that of the
// platform's reading just before it or just after it.
void SystemClock::eachTextIsThePlatformsOwn()
{
    QFETCH(bool, date);
    QFETCH(std::string, format);
    app::SystemClockTexts clock;
    const std::function<std::string()> platform = [date] {
        return date ? platform::localDateText() : platform::localTimeText();
    };
    const std::string before = platform();
    const std::string text = date ? clock.dateText() : clock.timeText();
    const std::string after = platform();
    QVERIFY2(text == before || text == after, text.c_str());
    QVERIFY2(std::regex_match(text, std::regex(format)), text.c_str());
}

QTEST_GUILESS_MAIN(SystemClock)
#include "system_clock_texts_test.moc"
