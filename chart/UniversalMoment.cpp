#include "chart/UniversalMoment.h"

#include <cmath>
#include <cstdio>

#include "chart/modVedicEphemeris.h"
#include "core/CalendarCheck.h"
#include "core/InputRules.h"

namespace tarabead {

// Fliegel and Van Flandern's integer algorithm (Communications of the ACM 11, 1968, p. 657).
CivilMoment CivilDateOfJulianDay(long jdn) {
    long l = jdn + 68569;
    const long n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long j = 80 * l / 2447;
    const long day = l - 2447 * j / 80;
    l = j / 11;
    const long month = j + 2 - 12 * l;
    const long year = 100 * (n - 49) + i + l;
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), 0, 0};
}

std::string DateAndClockText(int year, int month, int day, int hour, int minute) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", hour, minute);
    return std::to_string(day) + " " + std::string(MonthNames.at(month - 1)) + " " +
           std::to_string(year) + ", " + clock;
}

CivilMoment UniversalMomentOf(const BirthDetails& details) {
    const double ut = modVedicEphemeris::BirthMomentOf(details).UT;
    // UT is local time plus or minus whole hours and half hours, so it is a whole number of
    // minutes; rounding only removes the binary representation's last bits.
    long minutes = std::lround(ut * 60);
    long dayOffset = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
    minutes -= dayOffset * 1440;
    const double jdn =
        modVedicEphemeris::JulianDayNumber(details.Month, details.Day, details.Year) + dayOffset;
    CivilMoment moment = CivilDateOfJulianDay(static_cast<long>(jdn));
    moment.Hour = static_cast<int>(minutes / 60);
    moment.Minute = static_cast<int>(minutes % 60);
    return moment;
}

std::string UniversalMomentText(const BirthDetails& details) {
    // A day the month does not have would otherwise roll over into the next month, and the line
    // would show a moment the calendar check is about to refuse.
    if (!CalendarCheck(details.Day - 1, details.Month - 1, details.Year).empty()) {
        return "Universal Time: no such date (" + std::to_string(details.Day) + " " +
               std::string(MonthNames.at(static_cast<std::size_t>(details.Month - 1))) + " " +
               std::to_string(details.Year) + ")";
    }
    const CivilMoment m = UniversalMomentOf(details);
    return "Universal Time: " + DateAndClockText(m.Year, m.Month, m.Day, m.Hour, m.Minute);
}

std::string ZoneDistanceNote(const BirthDetails& details) {
    // Both in hours east of Greenwich.
    const double zone = details.ExactOffset ? details.ExactOffsetSeconds / 3600.0
                                            : (details.ZoneHours + details.ZoneMinutes / 60.0) *
                                                  (details.ZoneEast ? 1 : -1);
    const double solar = -SignedLongitude(details) / 15;
    if (std::fabs(zone - solar) <= 3) return {};
    return "This zone is more than 3 hours away from the longitude's own time; please check the "
           "zone and the East/West choice.";
}

}  // namespace tarabead
