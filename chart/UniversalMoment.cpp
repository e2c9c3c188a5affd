#include "chart/UniversalMoment.h"

#include <cmath>
#include <cstdio>

#include "chart/modVedicEphemeris.h"
#include "core/CalendarCheck.h"
#include "core/FloorDivision.h"
#include "core/InputRules.h"

namespace tarabead {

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
    const long dayOffset = static_cast<long>(FloorDiv(minutes, 1440));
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
    const double zone = ClockHoursAhead(details, false);
    const double solar = -SignedLongitude(details) / 15;
    if (std::fabs(zone - solar) <= 3) return {};
    return "This zone is more than 3 hours away from the longitude's own time; please check the "
           "zone and the East/West choice.";
}

}  // namespace tarabead
