// The birth data of one reading, as the main window hands it to the chart calculation.
#pragma once

#include <cstdint>

namespace tarabead {

/// Birth moment and place as entered. Every number is a signed 16-bit integer and is taken as
/// typed; the zone offset is kept as magnitudes, and its direction is the zone row's own
/// (ZoneEast), whichever side of Greenwich the place lies on.
///
/// Sign convention for every consumer: longitude in degrees is LongitudeDegrees +
/// LongitudeMinutes / 60, negative when LongitudeEast (west positive, east negative); latitude is
/// LatitudeDegrees + LatitudeMinutes / 60, negative when LatitudeSouth (north positive).
struct BirthDetails {
    std::int16_t Day = 0;               ///< day of month, 1 to 31
    std::int16_t Month = 0;             ///< month, 1 to 12
    std::int16_t Year = 0;              ///< year, 1905 to 2050
    std::int16_t Hour = 0;              ///< hour of the local clock time, 0 to 24
    std::int16_t Minute = 0;            ///< minute of the local clock time, 0 to 59
    std::int16_t ZoneHours = 0;         ///< whole hours of the zone offset, no sign, 0 to 13
    std::int16_t ZoneMinutes = 0;       ///< minutes of the zone offset, no sign, 0 or 30
    std::int16_t LongitudeDegrees = 0;  ///< degrees, 0 to 999 as typed
    std::int16_t LongitudeMinutes = 0;  ///< arc minutes, 0 to 999 as typed
    std::int16_t LatitudeDegrees = 0;   ///< degrees, 0 to 999 as typed
    std::int16_t LatitudeMinutes = 0;   ///< arc minutes, 0 to 999 as typed
    bool LongitudeEast = false;         ///< true: the place lies east of Greenwich
    bool LatitudeSouth = false;         ///< true: the place lies south of the equator
    bool DaylightSaving = false;        ///< true: the clock was one hour ahead of zone time
    bool ZoneEast = false;  ///< true: the zone row is ahead of Universal Time (east of Greenwich);
                            ///< a row of offset 0 leaves it false, its direction does not count
    /// true: the clock's offset from Universal Time is ExactOffsetSeconds, in place of the zone
    /// row and the daylight-saving hour, for offsets no row of the list carries (Kathmandu's
    /// +5:45, local mean time before standard time).
    bool ExactOffset = false;
    std::int32_t ExactOffsetSeconds = 0;  ///< clock time minus UT, seconds, east positive;
                                          ///< daylight saving included

    friend bool operator==(const BirthDetails&, const BirthDetails&) = default;
};

/// Signed longitude of the place in degrees, west positive and east negative.
double SignedLongitude(const BirthDetails& details);

/// Hours the birth's clock ran ahead of Universal Time, negative behind it: the exact offset, or
/// the zone row's offset in the row's own direction, with the daylight-saving hour added when the
/// box is ticked and withDaylightSaving is set (an exact offset holds that hour already).
/// Universal Time is the clock time minus this.
double ClockHoursAhead(const BirthDetails& details, bool withDaylightSaving = true);

}  // namespace tarabead
