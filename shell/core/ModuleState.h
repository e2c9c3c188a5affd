// Every value the program keeps from one step of a reading to the next, in one place. Each value
// sits in the namespace of the module that owns it, so callers name it as before
// (modVedicEphemeris::MoonNakshatraName); nothing else in the program holds state between calls.
//
// The values live for the whole run. The calculations and report builders have pure forms that
// take what they need and return what they produce; only the thin entry points the windows call
// read or write these.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/BirthDetails.h"

namespace tarabead::shared {

/// Birth data of the last accepted reading request; zeros and false flags before the first.
extern tarabead::BirthDetails BirthDetails;

/// Name of the birth nakshatra of the current reading: set by a reading request or by opening a
/// reading file, read by both report builders and by saving.
extern std::string NakshatraName;

}  // namespace tarabead::shared

namespace tarabead::modVedicEphemeris {

/// Name of the Moon's nakshatra from the last ComputeMoonNakshatra(); empty before the first.
extern std::string MoonNakshatraName;

}  // namespace tarabead::modVedicEphemeris

namespace tarabead::modVedicPlanetPosition {

/// Number of rows of the time-zone table; a combo-box position equals the row index.
inline constexpr int TimeZoneCount = 71;

/// The zone table as LoadTimeZones() copies it out: display texts and the offsets with the sign
/// reversed (positive behind Universal Time). Empty until the first LoadTimeZones().
extern std::array<std::string, TimeZoneCount> TimeZoneNames;
extern std::array<std::int16_t, TimeZoneCount> TimeZoneHours;
extern std::array<std::int16_t, TimeZoneCount> TimeZoneMinutes;

}  // namespace tarabead::modVedicPlanetPosition

namespace tarabead::modTarabead {

/// Lines of each care list: a heading followed by five numbered items.
inline constexpr int CareLineCount = 6;

/// The care lists printed with every recommended bead; empty until LoadRudrakshaCare().
extern std::array<std::string, CareLineCount> BenefitsList;
extern std::array<std::string, CareLineCount> DosList;
extern std::array<std::string, CareLineCount> DontsList;

/// The mukhis chosen by the last Rudraksha report of the current reading, in report order; empty
/// when its name was none of the 27.
extern std::vector<int> RecommendedMukhis;

}  // namespace tarabead::modTarabead
