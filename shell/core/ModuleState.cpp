/*
 * Gives each run-long value declared in the header its one definition, in the namespace of the
 * module owning it. The BirthDetails record and the offset arrays are value-initialized to zeros;
 * strings, string arrays and the mukhi list start empty.
 */
#include "shell/core/ModuleState.h"

namespace tarabead::shared {
tarabead::BirthDetails BirthDetails{};
std::string NakshatraName;
}  // namespace tarabead::shared

namespace tarabead::modVedicEphemeris {
std::string MoonNakshatraName;
}  // namespace tarabead::modVedicEphemeris

namespace tarabead::modVedicPlanetPosition {
std::array<std::string, TimeZoneCount> TimeZoneNames;
std::array<std::int16_t, TimeZoneCount> TimeZoneHours{};
std::array<std::int16_t, TimeZoneCount> TimeZoneMinutes{};
}  // namespace tarabead::modVedicPlanetPosition

namespace tarabead::modTarabead {
std::array<std::string, CareLineCount> BenefitsList;
std::array<std::string, CareLineCount> DosList;
std::array<std::string, CareLineCount> DontsList;
std::vector<int> RecommendedMukhis;
}  // namespace tarabead::modTarabead
