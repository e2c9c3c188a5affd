// The time-zone table as LoadTimeZones copies it out, kept for the life of the run. A reading
// keeps nothing here: the main window makes one result::Reading per request or opened file and
// hands it on.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarabead::modVedicPlanetPosition {

/// Number of rows of the time-zone table; a combo-box position equals the row index.
inline constexpr int TimeZoneCount = 71;

/// The zone table as LoadTimeZones() copies it out: display texts and the offsets with the sign
/// reversed (positive behind Universal Time). Empty until the first LoadTimeZones().
extern std::array<std::string, TimeZoneCount> TimeZoneNames;
extern std::array<std::int16_t, TimeZoneCount> TimeZoneHours;
extern std::array<std::int16_t, TimeZoneCount> TimeZoneMinutes;

}  // namespace tarabead::modVedicPlanetPosition
