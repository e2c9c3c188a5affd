// Which row of the fixed time-zone list, and whether the daylight-saving box, stand for an offset
// from Universal Time taken from the time-zone database.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarabead::places {

/// A row of the time-zone list and the daylight-saving box that together give a known offset.
struct ZoneRowChoice {
    int Row = 0;                  ///< index into the 71-row list, 0 to 70
    bool DaylightSaving = false;  ///< tick the box: the clock was one hour ahead of the row's zone
};

/// The row for a moment whose standard offset and total offset (daylight saving included) are
/// given in seconds, east of Greenwich positive (the database's convention, the opposite of the
/// list's). When exactly one hour of daylight saving is in force, or none, the row of the standard
/// offset is taken, with the box ticked for the hour; any other amount (double summer time, half an
/// hour) and a standard offset no row has take the row of the total offset, box unticked. Among
/// rows of equal offset a standard row ("Standard", or a plain "Time" or "Zone") wins over a
/// "Daylight", "Summer" or "War" row, then the lowest row number. No row of that offset: nullopt.
std::optional<ZoneRowChoice> ChooseZoneRow(int standardSeconds, int totalSeconds);

/// An offset east of Greenwich as the database writes it: "+05:30", "-04:00", "+00:00", and with
/// seconds where it has them, "+05:21:10".
std::string FormatUtcOffset(int seconds);

/// An offset written as FormatUtcOffset writes it ("+05:45", "-04:40", "+03:06:52"; two digits a
/// part, a sign in front) in seconds east of Greenwich; nothing for any other text or for more
/// than 14 hours, the farthest any clock has run from Universal Time.
std::optional<int> ParseUtcOffset(std::string_view text);

}  // namespace tarabead::places
