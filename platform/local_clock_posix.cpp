// The clock texts from the C library, which takes the formats from LC_TIME.
#include "local_clock.h"

#include <array>
#include <ctime>
#include <cwchar>

namespace platform {

namespace {

// Wide text comes out of wcsftime in the locale's own encoding decoded, whatever that is,
// so it is encoded to UTF-8 here rather than trusting the locale to be UTF-8.
std::string utf8(std::wstring_view text)
{
    std::string out;
    for (const wchar_t wide : text) {
        const auto c = static_cast<char32_t>(wide);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string formatNow(const wchar_t* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<wchar_t, 128> buffer{};
    const std::size_t length = std::wcsftime(buffer.data(), buffer.size(), format, &local);
    return utf8(std::wstring_view(buffer.data(), length));
}

} // namespace

// %X and %x are the locale's time with seconds and its short date, never with a time zone.
std::string localTimeText()
{
    return formatNow(L"%X");
}

std::string localDateText()
{
    return formatNow(L"%x");
}

} // namespace platform
