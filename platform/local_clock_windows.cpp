// The clock texts in the formats the user chose in the system's regional settings.
#include "local_clock.h"

#include <windows.h>

#include <array>
#include <optional>

namespace platform {

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(size - 1));
    return out;
}

// The moment in the system's time zone, summer or winter time as on that day.
std::optional<SYSTEMTIME> localTime(std::time_t moment)
{
    // FILETIME counts 100 ns from 1601-01-01, 11644473600 s before the Unix epoch.
    constexpr long long unixEpoch = 116'444'736'000'000'000LL;
    const long long ticks = unixEpoch + static_cast<long long>(moment) * 10'000'000LL;
    FILETIME utcFile{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&utcFile, &utc)
        || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return std::nullopt;
    return local;
}

} // namespace

std::string localTimeText(std::time_t moment)
{
    const std::optional<SYSTEMTIME> local = localTime(moment);
    std::array<wchar_t, 128> buffer{};
    if (!local
        || GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &*local, nullptr, buffer.data(),
                           static_cast<int>(buffer.size()))
            == 0)
        return {};
    return utf8(buffer.data());
}

std::string localDateText(std::time_t moment)
{
    const std::optional<SYSTEMTIME> local = localTime(moment);
    std::array<wchar_t, 128> buffer{};
    if (!local
        || GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &*local, nullptr,
                           buffer.data(), static_cast<int>(buffer.size()), nullptr)
            == 0)
        return {};
    return utf8(buffer.data());
}

} // namespace platform
