// Moments in zones away from UTC, on both sides of daylight-saving changes, and what a wall clock
// in the zone shows then.
#pragma once

#include <array>
#include <ctime>
#include <ostream>

namespace clock_moments {

// A moment and what a wall clock in the zone shows then.
struct Moment {
    const char* zone;
    std::time_t utc;
    const char* local; // %F %T in the zone
    const char* why;
};

inline void PrintTo(const Moment& moment, std::ostream* out)
{
    *out << moment.zone << " at " << moment.utc << " (" << moment.local << ")";
}

inline constexpr std::array moments{
    Moment{"Europe/Bratislava", 1729990620, "2024-10-27 02:57:00",
           "CEST, 3 minutes before the clocks go back"},
    Moment{"Europe/Bratislava", 1729994220, "2024-10-27 02:57:00", "CET, the same hour once more"},
    Moment{"Europe/Bratislava", 1729990805, "2024-10-27 02:00:05",
           "CET, just after the clocks went back"},
    Moment{"Europe/Bratislava", 1711846799, "2024-03-31 01:59:59",
           "CET, the last second before summer time"},
    Moment{"Europe/Bratislava", 1711846800, "2024-03-31 03:00:00",
           "CEST, summer time's first second"},
    Moment{"Asia/Seoul", 1729965420, "2024-10-27 02:57:00", "KST, +9: the next day of UTC's"},
    Moment{"Pacific/Auckland", 1727532000, "2024-09-29 03:00:00",
           "NZDT, +13: summer time's first second, the next day of UTC's"},
    Moment{"America/St_Johns", 1729994220, "2024-10-26 23:27:00",
           "NDT, -2:30: the day before UTC's"},
};

} // namespace clock_moments
