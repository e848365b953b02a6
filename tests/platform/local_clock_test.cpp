// The clock texts follow the locale's own formats, the time with its seconds and no time zone,
// the date short, for the moment in the local time zone: checked for fixed moments in zones away
// from UTC, on both sides of daylight-saving changes, and in locales whose texts are not ASCII
// (Burmese's digits and words take nearly three bytes a character in UTF-8), against the C
// library's own formatting of the same moment and against the texts written out.
#include "clock_moments.h"
#include "local_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <regex>
#include <string>

namespace {

using clock_moments::Moment;
using clock_moments::moments;

std::string safeName(std::string name)
{
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Sets the time zone and the locale for one test case and puts the previous ones back after it.
class ZoneAndLocale {
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): where, then whose formats
    ZoneAndLocale(const char* zone, const char* locale)
        : previousLocale_(std::setlocale(LC_ALL, nullptr))
    {
        if (const char* tz = std::getenv("TZ"))
            previousZone_ = tz;
        setenv("TZ", zone, 1);
        tzset();
        localeSet_ = std::setlocale(LC_ALL, locale) != nullptr;
    }
    ~ZoneAndLocale()
    {
        std::setlocale(LC_ALL, previousLocale_.c_str());
        if (previousZone_)
            setenv("TZ", previousZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneAndLocale(const ZoneAndLocale&) = delete;
    ZoneAndLocale& operator=(const ZoneAndLocale&) = delete;
    bool localeSet() const { return localeSet_; }

private:
    std::string previousLocale_;
    std::optional<std::string> previousZone_;
    bool localeSet_ = false;
};

// The C library's own text of the moment in the current zone and locale; in a UTF-8 locale,
// strftime writes UTF-8 itself.
std::string strftimeText(std::time_t moment, const char* format)
{
    std::tm local{};
    localtime_r(&moment, &local);
    std::array<char, 256> buffer{};
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &local);
    return std::string(buffer.data(), length);
}

std::string wallClock(std::time_t moment)
{
    const ZoneAndLocale c("UTC0", "C");
    return strftimeText(moment, "%F %T");
}

constexpr std::array locales{"C",           "sk_SK.UTF-8", "en_US.UTF-8", "el_GR.UTF-8",
                             "ko_KR.UTF-8", "ja_JP.UTF-8", "my_MM.UTF-8"};

TEST(TimeZones, AreThereAndAwayFromUtc)
{
    for (const Moment& moment : moments) {
        const ZoneAndLocale place(moment.zone, "C");
        EXPECT_EQ(strftimeText(moment.utc, "%F %T"), moment.local)
            << moment.zone << " (" << moment.why << ") is not in /usr/share/zoneinfo: tzdata";
        EXPECT_NE(wallClock(moment.utc), moment.local) << moment.zone;
    }
}

// Each locale in each zone, for each moment: the texts are the C library's own.
using Case = std::tuple<Moment, const char*>;

class ClockTexts : public ::testing::TestWithParam<Case> {};

TEST_P(ClockTexts, AreTheCLibrarysOwnForTheMomentInTheZone)
{
    const auto& [moment, locale] = GetParam();
    const ZoneAndLocale place(moment.zone, locale);
    ASSERT_TRUE(place.localeSet())
        << locale << " is not generated (the test setup/locales generates it into LOCPATH)";
    ASSERT_EQ(strftimeText(moment.utc, "%F %T"), moment.local) << "no tzdata for " << moment.zone;
    EXPECT_EQ(platform::localTimeText(moment.utc), strftimeText(moment.utc, "%X")) << moment.why;
    EXPECT_EQ(platform::localDateText(moment.utc), strftimeText(moment.utc, "%x")) << moment.why;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const Moment& moment = std::get<0>(info.param);
    return safeName(std::string(moment.zone) + "_" + std::to_string(moment.utc) + "_"
                    + std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Places, ClockTexts,
                         ::testing::Combine(::testing::ValuesIn(moments),
                                            ::testing::ValuesIn(locales)),
                         caseName);

// The same written out, so that a fault shared with the C library's formatting shows too.
struct Written {
    const char* zone;
    std::time_t utc;
    const char* locale;
    const char* time;
    const char* date;
};

void PrintTo(const Written& written, std::ostream* out)
{
    *out << written.zone << " at " << written.utc << " in " << written.locale;
}

class WrittenOut : public ::testing::TestWithParam<Written> {};

TEST_P(WrittenOut, TheTextsAre)
{
    const Written& expected = GetParam();
    const ZoneAndLocale place(expected.zone, expected.locale);
    ASSERT_TRUE(place.localeSet()) << expected.locale << " is not generated";
    EXPECT_EQ(platform::localTimeText(expected.utc), expected.time);
    EXPECT_EQ(platform::localDateText(expected.utc), expected.date);
}

INSTANTIATE_TEST_SUITE_P(
    Places, WrittenOut,
    ::testing::Values(
        Written{"Europe/Bratislava", 1729990620, "sk_SK.UTF-8", "02:57:00", "27.10.2024"},
        Written{"Europe/Bratislava", 1729990805, "sk_SK.UTF-8", "02:00:05", "27.10.2024"},
        Written{"Europe/Bratislava", 1711846800, "sk_SK.UTF-8", "03:00:00", "31.03.2024"},
        Written{"Europe/Bratislava", 1729994220, "ko_KR.UTF-8", "02시 57분 00초",
                "2024년 10월 27일"},
        Written{"Asia/Seoul", 1729965420, "ko_KR.UTF-8", "02시 57분 00초", "2024년 10월 27일"},
        Written{"Asia/Seoul", 1729965420, "ja_JP.UTF-8", "02時57分00秒", "2024年10月27日"},
        Written{"Pacific/Auckland", 1727532000, "el_GR.UTF-8", "03:00:00 πμ", "29/09/2024"},
        Written{"America/St_Johns", 1729994220, "en_US.UTF-8", "11:27:00 PM", "10/26/2024"},
        Written{"America/St_Johns", 1729994220, "C", "23:27:00", "10/26/24"}),
    [](const auto& row) {
        return safeName(std::string(row.param.zone) + "_" + std::to_string(row.param.utc) + "_"
                        + row.param.locale);
    });

// Without a moment, the texts are those of now, in the same formats.
struct LocaleCase {
    const char* locale;
    const char* time;
    const char* date;
};

void PrintTo(const LocaleCase& locale, std::ostream* out) { *out << locale.locale; }

class LocalClock : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocalClock, WritesNowWithSecondsAndTheShortDate)
{
    const ZoneAndLocale place("Europe/Bratislava", GetParam().locale);
    ASSERT_TRUE(place.localeSet()) << GetParam().locale << " is not generated";
    const std::time_t before = std::time(nullptr);
    const std::string time = platform::localTimeText();
    const std::string date = platform::localDateText();
    const std::time_t after = std::time(nullptr);
    EXPECT_TRUE(std::regex_match(time, std::regex(GetParam().time))) << time;
    EXPECT_TRUE(std::regex_match(date, std::regex(GetParam().date))) << date;
    // A second can turn between the reads.
    EXPECT_TRUE(time == platform::localTimeText(before) || time == platform::localTimeText(after))
        << time;
    EXPECT_TRUE(date == platform::localDateText(before) || date == platform::localDateText(after))
        << date;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocalClock,
    ::testing::Values(LocaleCase{"C", R"(\d\d:\d\d:\d\d)", R"(\d\d/\d\d/\d\d)"},
                      LocaleCase{"sk_SK.UTF-8", R"(\d\d:\d\d:\d\d)", R"(\d\d\.\d\d\.\d{4})"},
                      LocaleCase{"en_US.UTF-8", R"(\d\d:\d\d:\d\d [AP]M)", R"(\d\d/\d\d/\d{4})"}),
    [](const auto& locale) { return safeName(locale.param.locale); });

TEST(ClockSeed, ChangesOverTime)
{
    const auto first = platform::clockSeed();
    std::timespec pause{0, 2'000'000};
    nanosleep(&pause, nullptr);
    EXPECT_NE(platform::clockSeed(), first);
}

} // namespace
