// The birth details a reading file keeps after its first line, so that a reopened reading knows
// whose it is.
//
// The first line stays exactly what every version of the program writes and reads: the encoded
// nakshatra name, CR LF. A reader of that one line (older versions included) opens the file as
// before. After it come a version line and "key=value" lines in UTF-8, each ended by CR LF:
//
//   Tarabead reading 2
//   name=Asha Rao
//   date=1947-08-15           year-month-day as typed
//   time=0:00                 hour (0 to 24) and minute of the clock
//   zone=34                   the row of the zone list, or instead
//   offset=+05:45             the clock's exact offset from UT (+HH:MM or +HH:MM:SS)
//   dst=0                     1: the clock was an hour ahead of the row's zone (rows only)
//   latitude=28:38N           degrees and minutes as typed, then N or S
//   longitude=77:13E          degrees and minutes as typed, then E or W
//   city=Delhi
//   state=Delhi
//   country=India
//   place=Delhi, Delhi, India the atlas place the details came from, when they did
//   timezone=Asia/Kolkata     its IANA zone, when known
//
// Keys may come in any order; unknown keys are passed over, so later versions can add some.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/BirthDetails.h"

namespace tarabead::result {

/// The birth details of a reading as the user entered them.
struct SavedBirth {
    std::string PersonName;
    /// The numbers as typed, the zone fields those of ZoneRow; with an exact offset,
    /// ExactOffset and ExactOffsetSeconds are set and the zone fields are zero.
    tarabead::BirthDetails BirthDetails;
    int ZoneRow = -1;  ///< row of the zone list, 0 to 70; -1 with an exact offset
    std::string City, State, Country;
    std::string AtlasPlace;  ///< "Pune, Maharashtra, India" when the atlas gave the place
    std::string TimeZone;    ///< its IANA zone, "Asia/Kolkata", when known
    friend bool operator==(const SavedBirth&, const SavedBirth&) = default;
};

/// The version line that follows the first line.
inline constexpr std::string_view SavedBirthVersionLine = "Tarabead reading 2";

/// The bytes of a reading file holding the nakshatra's name and the birth details: the one-line
/// file of ReadingFileBytes, then the lines above. Line breaks inside a text become blanks.
std::string ReadingFileBytes(std::string_view nakshatraName, const SavedBirth& birth);

/// The birth details of a reading file's bytes, or nothing for a one-line file and for details
/// that are not whole (no version line, a missing or malformed date, time, zone or longitude):
/// the reading then opens as a one-line file does.
std::optional<SavedBirth> SavedBirthFromReadingFile(std::string_view bytes);

}  // namespace tarabead::result
