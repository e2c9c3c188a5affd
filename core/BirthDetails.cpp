#include "core/BirthDetails.h"

namespace tarabead {

double SignedLongitude(const BirthDetails& details) {
    double lon = details.LongitudeDegrees + details.LongitudeMinutes / 60.0;
    return details.LongitudeEast ? -lon : lon;
}

double ClockHoursAhead(const BirthDetails& details, bool withDaylightSaving) {
    if (details.ExactOffset) return details.ExactOffsetSeconds / 3600.0;
    // The magnitude first, then the daylight-saving hour on it, then the row's direction: the
    // order the birth moment has always been computed in, so that Universal Time, the clock time
    // minus this, keeps every bit (negating a double is exact).
    double zone = details.ZoneHours + details.ZoneMinutes / 60.0;
    if (withDaylightSaving && details.DaylightSaving) {
        zone = details.ZoneEast ? zone + 1 : zone - 1;
    }
    return details.ZoneEast ? zone : -zone;
}

}  // namespace tarabead
