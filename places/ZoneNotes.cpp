/*
 * Turns a typed birth date and clock time into a zone proposal from the time-zone database, then
 * into the one-line notes the window shows about it. ClockOf first normalises hour 24 to midnight
 * of the next day. ProposeZone then looks up the offsets in force and maps them onto a row of the
 * list with ChooseZoneRow. WindowZoneNote compares the user's row and box against that proposal
 * and picks one note: no row for the offset, then a differing offset, then a skipped or repeated
 * clock time. Each note starts with PlaceAndDate and writes offsets with UtcOffsetText.
 */
#include "places/ZoneNotes.h"

#include <cstdio>
#include <cstdlib>

#include "core/InputRules.h"
#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::places {

namespace {

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Callers pass months 1 to 12; ClockOf checks the range before calling.
    return month == 2 && LeapYear(year) ? 29 : kDays[(month - 1) % 12];
}

std::string ClockText(const LocalClock& clock) {
    char text[8];
    // Zero-padded, so 2:30 reads "02:30"; the five characters and the terminator fit in the
    // buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", clock.Hour, clock.Minute);
    return text;
}

}  // namespace

LocalClock ClockOf(int year, int month, int day, int hour, int minute) {
    LocalClock clock{year, month, day, hour, minute};
    // Only hour 24 is moved; any other hour passes through as typed. The month check keeps
    // DaysInMonth inside its table. Example: 1999-12-31 24:00 moves the day to 32, which is past
    // 31, so the day becomes 1 and the month 13; that wraps to month 1 of 2000, giving 2000-01-01
    // 00:00.
    if (hour == 24 && month >= 1 && month <= 12) {
        clock.Hour = 0;
        if (++clock.Day > DaysInMonth(year, month)) {
            clock.Day = 1;
            if (++clock.Month > 12) {
                clock.Month = 1;
                ++clock.Year;
            }
        }
    }
    return clock;
}

std::optional<ZoneProposal> ProposeZone(std::string_view ianaZone, const LocalClock& clock) {
    const auto offset = OffsetInForce(ianaZone, clock);
    // An unknown zone or a non-calendar date gives no proposal at all.
    if (!offset) return std::nullopt;
    // The offset can be known while no row fits it; Choice is then nullopt, and NoRowNote reports
    // that case.
    return ZoneProposal{*offset, ChooseZoneRow(offset->StandardSeconds, offset->TotalSeconds)};
}

int ChosenOffsetSeconds(int row, bool daylightSaving) {
    // The list counts hours behind Universal Time as positive.
    const auto& r = modVedicPlanetPosition::TimeZoneTable()[static_cast<std::size_t>(row)];
    // Negating turns the list's west-positive offset into seconds east. For example, a row whose
    // Hours and Minutes come to -3600 gives +3600, and +7200 with the box ticked. Row must be an
    // index into the table.
    return -(r.Hours * 3600 + r.Minutes * 60) + (daylightSaving ? 3600 : 0);
}

std::string UtcOffsetText(int seconds) {
    const int magnitude = std::abs(seconds);
    char text[24];
    // Offsets with leftover seconds, such as 19270 for Madras time, add a seconds part:
    // "UTC+5:21:10".
    if (magnitude % 60 != 0) {
        std::snprintf(text, sizeof text, "UTC%c%d:%02d:%02d", seconds < 0 ? '-' : '+',
                      magnitude / 3600, magnitude / 60 % 60, magnitude % 60);
    } else {
        // Hours are not zero-padded here, unlike FormatUtcOffset: -14400 gives "UTC-4:00" and 0
        // gives "UTC+0:00".
        std::snprintf(text, sizeof text, "UTC%c%d:%02d", seconds < 0 ? '-' : '+', magnitude / 3600,
                      magnitude / 60 % 60);
    }
    return text;
}

std::string PlaceAndDate(std::string_view place, const LocalClock& clock) {
    std::string text(place);
    text += ", " + std::to_string(clock.Day) + " ";
    // A month outside 1 to 12 gets no name, so the date reads with two spaces between day and
    // year.
    if (clock.Month >= 1 && clock.Month <= 12) text += MonthNames[clock.Month - 1];
    return text + " " + std::to_string(clock.Year);
}

std::string ClockReadingNote(std::string_view place, const LocalClock& clock,
                             const ZoneProposal& proposal) {
    // Both notes report the total offset the database used: the one after the jump for a skipped
    // time, and the first occurrence for a repeated one.
    switch (proposal.Offset.Reading) {
        case ClockReading::Skipped:
            return PlaceAndDate(place, clock) + ": the clocks jumped over " + ClockText(clock) +
                   ", so that time never happened; it is counted as " +
                   UtcOffsetText(proposal.Offset.TotalSeconds);
        case ClockReading::Twice:
            return PlaceAndDate(place, clock) + ": the clocks were set back, so " +
                   ClockText(clock) + " happened twice; the first time, at " +
                   UtcOffsetText(proposal.Offset.TotalSeconds) + ", is used";
        case ClockReading::Once:
            break;
    }
    return {};
}

std::string NoRowNote(std::string_view place, const LocalClock& clock,
                      const ZoneProposal& proposal) {
    if (proposal.Choice) return {};
    return PlaceAndDate(place, clock) + ": the clocks were at " +
           UtcOffsetText(proposal.Offset.TotalSeconds) + ", which no zone in the list has";
}

std::string WindowZoneNote(std::string_view place, const LocalClock& clock,
                           const ZoneProposal& proposal, int chosenRow, bool chosenDaylightSaving) {
    // The no-row note comes first because, when no row has the offset, any row the user picked
    // would differ from it.
    if (const std::string noRow = NoRowNote(place, clock, proposal); !noRow.empty()) {
        return noRow + "; the zone is left as you set it";
    }
    const int chosen = ChosenOffsetSeconds(chosenRow, chosenDaylightSaving);
    // The comparison is by offset, not by row, so another row with the same offset (row 19 for
    // Madrid in the tests) raises no note.
    if (chosen != proposal.Offset.TotalSeconds) {
        // Summer time is flagged whenever total and standard differ, whatever the amount of
        // saving.
        const bool summer = proposal.Offset.TotalSeconds != proposal.Offset.StandardSeconds;
        return PlaceAndDate(place, clock) + ": the clocks were at " +
               UtcOffsetText(proposal.Offset.TotalSeconds) + (summer ? " (summer time)" : "") +
               "; your choice gives " + UtcOffsetText(chosen);
    }
    // A skipped or repeated time is only noted once the user's choice agrees with the database.
    return ClockReadingNote(place, clock, proposal);
}

}  // namespace tarabead::places
