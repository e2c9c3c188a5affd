// How sure a reading is: where in its sign and nakshatra the Moon stands at the birth, and the two
// instants at which it entered that nakshatra and will leave it.
//
// Everything here is computed with the same lunar series, ayanamsa and wrap rules as the reading
// itself (modVedicEphemeris), so the name found there and the instants found here never disagree.
// Instants are Julian centuries of 36525 days from J2000.0 in Universal Time, the time argument T
// of the series.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "chart/modVedicEphemeris.h"

namespace tarabead::modVedicEphemeris {

/// The twelve signs of the sidereal zodiac, 30 degrees each, from 0 degrees on.
inline constexpr std::array<std::string_view, 12> SignNames{
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

/// A sidereal longitude read as sign, degrees and whole arc minutes within the sign, nakshatra and
/// pada (quarter of 3 deg 20' of the nakshatra).
struct SiderealPosition {
    int Sign;       ///< 0 (Aries) to 11 (Pisces)
    int Degrees;    ///< whole degrees within the sign, 0 to 29
    int Minutes;    ///< whole arc minutes within the degree, 0 to 59, rounded down
    int Nakshatra;  ///< NakshatraIndex of the longitude, 0 to 26
    int Pada;       ///< 1 to 4
};

/// Position of a sidereal longitude s (0 to below 360). The nakshatra is NakshatraIndex(s); sign,
/// degrees, minutes and pada come from the whole arc minutes floor(60 s), kept inside that
/// nakshatra when the division behind the index rounds up onto its first minute.
SiderealPosition SiderealPositionOf(double sidereal);

/// "3°59′ Cancer": degrees and minutes within the sign, then the sign.
std::string SignDegreesText(const SiderealPosition& position);

/// "3:59": degrees and two-digit minutes within the sign.
std::string DegreesMinutesText(const SiderealPosition& position);

/// The Moon's sidereal longitude at T, degrees 0 to below 360: MoonLongitude plus Ayanamsa, with
/// the same single wrap as the reading, bit for bit the value ComputeMoonNakshatra finds.
double SiderealMoonLongitude(double T);

/// One instant at which the Moon's sidereal longitude reaches a nakshatra boundary.
struct BoundaryCrossing {
    double T;         ///< the instant, Julian centuries from J2000.0, Universal Time
    int Evaluations;  ///< evaluations of the lunar series spent finding it
};

/// The instant nearest T at which the Moon's sidereal longitude reaches the start of nakshatra
/// `boundary` (0 to 27; 27 is the end of Revati, the same point as 0): before T when the Moon
/// already stands at or past it, after T otherwise. The boundary should lie within a few
/// nakshatras of the Moon at T. The instant is found to within a few microseconds.
BoundaryCrossing FindBoundaryCrossing(double T, int boundary);

/// The Moon at a birth moment T and the nakshatra it stands in: its position and the instants at
/// which it entered that nakshatra (at or before T) and leaves it (after T).
struct MoonCertainty {
    double BirthT;              ///< the birth moment T
    double Sidereal;            ///< sidereal longitude at the birth, degrees
    SiderealPosition Position;  ///< where that longitude stands
    double EnteredT;            ///< entry into the nakshatra, T in Universal Time
    double LeavesT;             ///< exit from the nakshatra, T in Universal Time
    int EnteredEvaluations;     ///< series evaluations of the entry search
    int LeavesEvaluations;      ///< series evaluations of the exit search
};

/// Position and crossings of the Moon at the birth moment T (BirthMomentOf(details).T).
MoonCertainty MoonCertaintyAt(double T);

/// The same for a birth whose sidereal longitude at T is already known (the Sidereal of
/// ComputeMoonNakshatra for the same details, which SiderealMoonLongitude(T) equals bit for bit):
/// the series is evaluated only to find the crossings.
MoonCertainty MoonCertaintyAt(double T, double sidereal);

/// T as ISO 8601 Universal Time to the second: "1947-08-14T17:27:31Z".
std::string IsoUtcText(double T);

/// How far the birth's clock ran ahead of Universal Time, in whole minutes (negative west of
/// Greenwich): ClockHoursAhead, the zone and daylight-saving hour that BirthMomentOf applies.
int ClockOffsetMinutes(const BirthDetails& details);

}  // namespace tarabead::modVedicEphemeris
