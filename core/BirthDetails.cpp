#include "core/BirthDetails.h"

namespace tarabead {

double SignedLongitude(const BirthDetails& details) {
    double lon = details.LongitudeDegrees + details.LongitudeMinutes / 60.0;
    return details.LongitudeEast ? -lon : lon;
}

}  // namespace tarabead
