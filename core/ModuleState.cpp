/*
 * Defines the time-zone arrays; the offsets start zeroed and the names empty.
 */
#include "core/ModuleState.h"

namespace tarabead::modVedicPlanetPosition {
std::array<std::string, TimeZoneCount> TimeZoneNames;
std::array<std::int16_t, TimeZoneCount> TimeZoneHours{};
std::array<std::int16_t, TimeZoneCount> TimeZoneMinutes{};
}  // namespace tarabead::modVedicPlanetPosition
