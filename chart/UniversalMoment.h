// The birth moment in Universal Time as the chart calculation uses it, for the main window to
// show under the zone list while the user types.
#pragma once

#include <cstdint>
#include <string>

#include "chart/CivilMoment.h"
#include "core/BirthDetails.h"

namespace tarabead {

/// "14 August 1947, 18:30": a date and a clock reading to the minute.
std::string DateAndClockText(int year, int month, int day, int hour, int minute);

/// The Universal Time of the birth, with the date rolled back or on when the zone and daylight
/// saving carry the time before 0 h or to 24 h and later. A day past the end of its month counts
/// on into the next, as in the calculation.
CivilMoment UniversalMomentOf(const BirthDetails& details);

/// "Universal Time: 14 August 1947, 18:30"; for a day its month does not have (31 February,
/// 31 April, 29 February outside a leap year) "Universal Time: no such date (31 February 1947)".
std::string UniversalMomentText(const BirthDetails& details);

/// When the zone (its row's offset and direction, daylight saving left out) lies more than 3 hours
/// away from the place's own solar time, longitude / 15 hours, a short plain-words note that the
/// zone row or the East/West option may be mistyped; otherwise an empty text.
std::string ZoneDistanceNote(const BirthDetails& details);

}  // namespace tarabead
