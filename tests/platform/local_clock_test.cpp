// The clock texts follow the locale's own formats: the time with its seconds and no time zone,
// the date short.
#include "platform/local_clock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <regex>
#include <string>

namespace {

struct LocaleCase {
    const char* locale;
    const char* time;
    const char* date;
};

class LocalClock : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override
    {
        previous_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().locale), nullptr)
            << GetParam().locale << " is not generated on this machine (scripts/test generates it)";
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_P(LocalClock, WritesTheTimeWithSecondsAndTheShortDate)
{
    const std::string time = platform::localTimeText();
    const std::string date = platform::localDateText();
    EXPECT_TRUE(std::regex_match(time, std::regex(GetParam().time))) << time;
    EXPECT_TRUE(std::regex_match(date, std::regex(GetParam().date))) << date;
}

TEST_P(LocalClock, ShowsTheCurrentMinute)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char minute[8];
    std::strftime(minute, sizeof minute, ":%M:", &local);
    const std::string time = platform::localTimeText();
    // The minute can turn between the two reads; then the next one is shown.
    std::tm later = local;
    later.tm_min = (later.tm_min + 1) % 60;
    char nextMinute[8];
    std::strftime(nextMinute, sizeof nextMinute, ":%M:", &later);
    EXPECT_TRUE(time.find(minute) != std::string::npos || time.find(nextMinute) != std::string::npos)
        << time;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocalClock,
    ::testing::Values(LocaleCase{"C", R"(\d\d:\d\d:\d\d)", R"(\d\d/\d\d/\d\d)"},
                      LocaleCase{"sk_SK.UTF-8", R"(\d\d:\d\d:\d\d)", R"(\d\d\.\d\d\.\d{4})"},
                      LocaleCase{"en_US.UTF-8", R"(\d\d:\d\d:\d\d [AP]M)", R"(\d\d/\d\d/\d{4})"}),
    [](const auto& locale) {
        std::string name = locale.param.locale;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ClockSeed, ChangesOverTime)
{
    const auto first = platform::clockSeed();
    std::timespec pause{0, 2'000'000};
    nanosleep(&pause, nullptr);
    EXPECT_NE(platform::clockSeed(), first);
}

} // namespace
