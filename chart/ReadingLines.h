// The plain-text lines above a reading that say whose it is and how sure its nakshatra is, in
// UTF-8, for the result window, the printed page and the PDF alike.
#pragma once

#include <string>
#include <string_view>

#include "chart/MoonCertainty.h"

namespace tarabead::modVedicEphemeris {

/// The identity line of a computed reading, for example
/// "Asha Rao · born 15 August 1947, 00:00, Pune · Moon 3°59′ Cancer · Pushya, pada 1 · in Pushya
/// from 14 August 1947, 22:57 to 15 August 1947, 20:07 (clock time of the birth zone)".
/// The birth and both crossings are shown on the birth's clock, which runs clockOffsetMinutes
/// ahead of Universal Time (ClockOffsetMinutes of the birth details); the crossings are rounded
/// to the second as in IsoUtcText, then shown to the minute. An empty (or blank) person or place
/// name is left out with its separator.
std::string ReadingIdentityLine(std::string_view personName, std::string_view placeName,
                                const MoonCertainty& moon, int clockOffsetMinutes);

/// When the birth lies within 30 minutes of a crossing, a line the user can act on:
/// "A birth 12 minutes later would give Ashlesha: check the recorded time." (or "... earlier
/// would give Punarvasu: ..."), the minutes rounded up so that a birth that much later or earlier
/// really falls on the other side. Within 6 minutes, the lunar series' own uncertainty (about
/// 3 arc minutes of the Moon's motion), a line that the reading is too close to call, naming the
/// nakshatras on both sides of the boundary. Otherwise an empty text.
std::string ReadingCertaintyLine(const MoonCertainty& moon);

/// The crossing nearer the birth, the one a slightly different birth time would pass.
struct NearestCrossing {
    bool Later;           ///< the exit (a later birth crosses it), else the entry
    long long Seconds;    ///< time between the birth and that crossing, whole seconds
    int OtherNakshatra;   ///< the nakshatra on its far side, 0 to 26
    bool TooCloseToCall;  ///< within the lunar series' own uncertainty of 6 minutes
};
NearestCrossing NearestCrossingOf(const MoonCertainty& moon);

/// The line of a reading opened from a file, which knows only its nakshatra's name:
/// "Pushya · opened from reading.tbx". A path is shown by its last component only.
std::string OpenedReadingLine(std::string_view nakshatraName, std::string_view fileName);

}  // namespace tarabead::modVedicEphemeris
