// The clock texts under Windows' own regional formats and time zone, for fixed moments, against
// Windows' formatting of the same moment's wall-clock time in the locale named. The locale and the
// zone are the process's own (Wine takes them from LANG and TZ), so the program runs once a place,
// for that zone's moments.
#include "clock_moments.h"
#include "local_clock.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using clock_moments::Moment;

// Each case turns a moment's local time string into a SYSTEMTIME, lets Windows format it for the
// locale named in the environment, and compares that with the texts the platform code makes from
// the same moment's UTC value. SetUp checks the process's zone and user locale first, and a
// mismatch there ends the case before any text is compared. Texts are compared as UTF-16, so the
// UTF-8 results pass through wide.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// UTF-8 never needs more UTF-16 units than it has bytes, so the buffer is large enough. Empty text
// converts to length 0 and stays empty, while invalid bytes give a marker that shows up in the
// failed comparison.
std::wstring wide(const std::string& text)
{
    std::wstring out(text.size() + 1, L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), out.data(),
                                           static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(length));
    return length == 0 && !text.empty() ? L"(not UTF-8)" : out;
}

// Fields that sscanf does not reach stay 0. A month or day of 0 is no valid date, so
// GetDateFormatEx then returns 0 and the test fails. The weekday may stay unset because Windows
// works it out from the date.
SYSTEMTIME wallClock(const char* local)
{
    SYSTEMTIME time{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(local, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    return time;
}

class WindowsClockTexts : public ::testing::TestWithParam<Moment> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(environment("TZ"), GetParam().zone) << "run with a --gtest_filter for its zone";
        std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> user{};
        GetUserDefaultLocaleName(user.data(), static_cast<int>(user.size()));
        ASSERT_EQ(std::wstring(user.data()), locale_)
            << "Wine did not take the locale from LANG=" << environment("LANG");
    }

    const std::wstring locale_ = wide(environment("BAFIK_WINDOWS_LOCALE"));
};

TEST_P(WindowsClockTexts, AreWindowsOwnForTheMomentInTheZone)
{
    const Moment& moment = GetParam();
    const SYSTEMTIME local = wallClock(moment.local);
    std::array<wchar_t, 128> time{};
    std::array<wchar_t, 128> date{};
    // No flags and no format string select the locale's own time format, seconds included.
    ASSERT_NE(GetTimeFormatEx(locale_.c_str(), 0, &local, nullptr, time.data(),
                              static_cast<int>(time.size())),
              0);
    ASSERT_NE(GetDateFormatEx(locale_.c_str(), DATE_SHORTDATE, &local, nullptr, date.data(),
                              static_cast<int>(date.size()), nullptr),
              0);
    EXPECT_EQ(wide(platform::localTimeText(moment.utc)), std::wstring(time.data())) << moment.why;
    EXPECT_EQ(wide(platform::localDateText(moment.utc)), std::wstring(date.data())) << moment.why;
}

INSTANTIATE_TEST_SUITE_P(Places, WindowsClockTexts, ::testing::ValuesIn(clock_moments::moments),
                         [](const auto& row) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, and names must be unique within the suite. A zone
                             // "Europe/Prague" with utc 0 becomes "Europe_Prague_0".
                             std::string name =
                                 std::string(row.param.zone) + "_" + std::to_string(row.param.utc);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
