// The zone row and daylight-saving box the time-zone database proposes for a place at a local date
// and clock time, and the one-line notes the window and the companion show about it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "places/ZoneHistory.h"
#include "places/ZoneRows.h"

namespace tarabead::places {

/// What the database says about one local clock reading at one place.
struct ZoneProposal {
    ZoneOffset Offset;                    ///< the offsets in force (first occurrence, if twice)
    std::optional<ZoneRowChoice> Choice;  ///< nullopt: no row of the list has that offset
};

/// The clock reading of a birth as typed; hour 24 is read as 0:00 of the next day.
LocalClock ClockOf(int year, int month, int day, int hour, int minute);

/// The proposal for the IANA zone at the clock reading; nullopt when the zone is unknown or the
/// date is not a calendar date.
std::optional<ZoneProposal> ProposeZone(std::string_view ianaZone, const LocalClock& clock);

/// The offset from Universal Time a row of the list and the daylight-saving box give together,
/// seconds east of Greenwich (row 20 with the box ticked: +7200).
int ChosenOffsetSeconds(int row, bool daylightSaving);

/// An offset as the notes write it: "UTC+2:00", "UTC-4:00", "UTC+5:21:10".
std::string UtcOffsetText(int seconds);

/// "Madrid, 1 July 1975": the place and the date of a note.
std::string PlaceAndDate(std::string_view place, const LocalClock& clock);

/// The note for a clock time the clocks jumped over or showed twice; empty when it showed once.
std::string ClockReadingNote(std::string_view place, const LocalClock& clock,
                             const ZoneProposal& proposal);

/// The note that no row of the list has the offset in force; empty when one has.
std::string NoRowNote(std::string_view place, const LocalClock& clock,
                      const ZoneProposal& proposal);

/// The one line the main window shows under the Universal Time for a place chosen from the atlas,
/// given the row and box the user has now: no row for the offset ("...; the zone is left as you
/// set it"), else a row and box that give another offset than the database ("Madrid, 1 July 1975:
/// the clocks were at UTC+2:00 (summer time); your choice gives UTC+1:00"), else a skipped or
/// repeated clock time; empty when all agree.
std::string WindowZoneNote(std::string_view place, const LocalClock& clock,
                           const ZoneProposal& proposal, int chosenRow, bool chosenDaylightSaving);

}  // namespace tarabead::places
