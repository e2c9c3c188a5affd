// The fixed list of 71 named time zones the user picks the birth place's zone from.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/BirthDetails.h"
#include "core/ModuleState.h"

namespace tarabead::modVedicPlanetPosition {

/// One row of the table. The offset carries the sign reversed against the usual convention:
/// positive hours for zones behind Universal Time (west), negative for zones ahead (east).
struct TimeZoneRow {
    std::string_view Name;  ///< display text, shown verbatim and never parsed
    std::int16_t Hours;     ///< whole hours of the offset, reversed sign, -13 to 12
    std::int16_t Minutes;   ///< remaining minutes, same reversed sign: 0, 30 or -30
};

/// The 71 rows in their display order. Row 34 reads "+5.3" while its offset is 5 h 30 min: the
/// numbers, not the text, are what the calculation uses.
std::span<const TimeZoneRow, TimeZoneCount> TimeZoneTable();

/// Puts a row's offset (signed hours and minutes as the table holds them) into the birth details
/// as the calculation takes it: ZoneHours and ZoneMinutes get the magnitudes, ZoneEast the row's
/// direction (a negative row is ahead of Universal Time; a row of offset 0 is not). Every other
/// field, the daylight-saving box and an exact offset among them, is left as it was.
void ApplyZoneRow(BirthDetails& details, std::int16_t rowHours, std::int16_t rowMinutes);

/// Writes all 71 rows of the module arrays TimeZoneNames, TimeZoneHours and TimeZoneMinutes
/// (core/ModuleState.h), overwriting whatever they held. Idempotent.
void LoadTimeZones();

}  // namespace tarabead::modVedicPlanetPosition
