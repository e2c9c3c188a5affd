// The bead of a running period: the Rudraksha report's planet-to-bead table read for the planet
// whose period runs, rather than for the birth nakshatra.
#pragma once

#include <span>
#include <string>

namespace tarabead::modTarabead {

/// The mukhis the Rudraksha report recommends for the planet lord (index into
/// dasha::LordNames, 0 to 8): the beads of the nakshatras that planet rules, which the report's
/// table gives (Saturn 7; the Sun 1, 11 and 12).
std::span<const int> BeadsOfLord(int lord);

/// "Seven Mukhi Rudraksha", "One Mukhi Rudraksha, Eleven Mukhi Rudraksha and Twelve Mukhi
/// Rudraksha": the table's names of those beads.
std::string BeadNamesText(std::span<const int> mukhis);

/// What the periods tab and page say of the running main period's planet: "Saturn's main period
/// runs today. The Rudraksha report's bead for Saturn is the Seven Mukhi Rudraksha, traditionally
/// worn during the planet's period."
std::string RunningPeriodBeadLine(int lord);

}  // namespace tarabead::modTarabead
