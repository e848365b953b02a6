// The clock texts in the formats the user chose in the system's regional settings.
#include "local_clock.h"

#include <windows.h>

#include <array>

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

} // namespace

std::string localTimeText()
{
    std::array<wchar_t, 128> buffer{};
    if (GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, buffer.data(),
                        static_cast<int>(buffer.size())) == 0)
        return {};
    return utf8(buffer.data());
}

std::string localDateText()
{
    std::array<wchar_t, 128> buffer{};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, buffer.data(),
                        static_cast<int>(buffer.size()), nullptr) == 0)
        return {};
    return utf8(buffer.data());
}

} // namespace platform
