// The offset from Universal Time that a place's clocks showed at a given local date and time, from
// the system's time-zone database (the IANA zones of the tzdata package).
#pragma once

#include <optional>
#include <string_view>

namespace tarabead::places {

/// A local civil date and clock time, as typed for a birth.
struct LocalClock {
    int Year = 0;
    int Month = 0;   ///< 1 to 12
    int Day = 0;     ///< 1 to 31
    int Hour = 0;    ///< 0 to 23
    int Minute = 0;  ///< 0 to 59
};

/// How the local clock time relates to the zone's transitions.
enum class ClockReading {
    Once,     ///< the time happened exactly once
    Skipped,  ///< the clocks jumped over it (spring forward): it never happened
    Twice,    ///< the clocks were set back over it: it happened twice
};

/// The offsets in force, in seconds east of Greenwich (Madrid in summer: +7200).
struct ZoneOffset {
    int StandardSeconds = 0;  ///< the zone's standard offset
    int TotalSeconds = 0;     ///< standard offset plus daylight saving: clock time minus UT
    ClockReading Reading = ClockReading::Once;
    /// Skipped: the offsets in force just before the jump, so that the time counts as if the clock
    /// had not yet been put forward (New York 2021-03-14 02:30 is 07:30 UT, like 03:30 EDT).
    /// Twice: the offsets of the first occurrence (New York 2021-11-07 01:30 is EDT, 05:30 UT).
};

/// The offsets of the IANA zone (e.g. "Asia/Kolkata") at the local date and clock time; nullopt
/// when the system does not know the zone or the date is not a calendar date.
std::optional<ZoneOffset> OffsetInForce(std::string_view ianaZone, const LocalClock& clock);

}  // namespace tarabead::places
