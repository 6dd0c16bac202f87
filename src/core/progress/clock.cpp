/*
 * Reads the system time once and derives both the seconds and the local calendar day from that
 * reading, so the two cannot fall on different sides of midnight.
 */
#include "clock.h"

#include <chrono>
#include <ctime>

namespace velmora::progress {

Instant SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // Counts the local date as it stands, with no further zone shift.
    const auto day = std::chrono::sys_days(date).time_since_epoch().count();
    return {static_cast<std::int64_t>(now), static_cast<Day>(day)};
}

} // namespace velmora::progress
