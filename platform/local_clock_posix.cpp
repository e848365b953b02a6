// The clock texts from the C library, which takes the formats from LC_TIME.
#include "local_clock.h"

#include <iconv.h>

#include <array>
#include <cwchar>

namespace platform {

namespace {

// Wide text comes out of wcsftime in the locale's own encoding decoded, whatever that is, so it
// is encoded to UTF-8 by iconv rather than trusting the locale to be UTF-8.
std::string utf8(std::wstring_view text)
{
    const iconv_t converter = iconv_open("UTF-8", "WCHAR_T");
    // iconv_open's one way of saying it failed.
    if (converter == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
        return {};
    // iconv takes a non-const input; it only reads it.
    std::wstring in(text);
    char* inPointer = reinterpret_cast<char*>(in.data());
    std::size_t inLeft = in.size() * sizeof(wchar_t);
    // At most four bytes a character.
    std::string out(in.size() * 4, '\0');
    char* outPointer = out.data();
    std::size_t outLeft = out.size();
    const std::size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1))
        return {};
    out.resize(out.size() - outLeft);
    return out;
}

std::string format(std::time_t moment, const wchar_t* format)
{
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return {};
    std::array<wchar_t, 128> buffer{};
    const std::size_t length = std::wcsftime(buffer.data(), buffer.size(), format, &local);
    return utf8(std::wstring_view(buffer.data(), length));
}

} // namespace

// %X and %x are the locale's time with seconds and its short date, never with a time zone.
std::string localTimeText(std::time_t moment) { return format(moment, L"%X"); }

std::string localDateText(std::time_t moment) { return format(moment, L"%x"); }

} // namespace platform
