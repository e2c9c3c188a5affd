/*
 * Turns the companion's text arguments into BirthDetails. ParseBirth checks one set of birth
 * fields in a fixed order and stops at the first refusal, returning its reason. BirthFromNumbers
 * builds the details only from numbers already checked. ResolveBirth reads the birth options
 * shared by nakshatra and periods. With --place it looks up the atlas, checks the date and clock
 * time, and asks the time-zone history. It then fills in a zone row or an exact offset that the
 * user did not give, and finishes with a last ParseBirth. On a refusal it prints the reason, sets
 * status and returns nullopt.
 */
#include "cli/BirthArguments.h"

#include <vector>

#include "cli/CommandLine.h"
#include "core/CalendarCheck.h"
#include "core/InputRules.h"
#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::cli {

namespace zones = modVedicPlanetPosition;

namespace {

// Empty pieces are kept, so the count of parts is always one more than the count of separators.
// For example, "1990--01" gives "1990", "" and "01", and an empty text gives one empty part. The
// parts are views into s, so s must outlive them.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(separator, start);
        // When no separator is left, a length of npos takes the rest of s.
        parts.push_back(s.substr(start, at == std::string_view::npos ? s.npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// The birth details from checked numbers.
BirthDetails BirthFromNumbers(int day, int month, int year, int hour, int minute, int zoneRow,
                              int lonDeg, int lonMin, bool east, bool dst) {
    // The row is indexed without a check, so zoneRow must already lie within the zone list, as
    // ParseBirth ensures.
    const zones::TimeZoneRow& row = zones::TimeZoneTable()[static_cast<std::size_t>(zoneRow)];
    BirthDetails b;
    b.Day = static_cast<std::int16_t>(day);
    b.Month = static_cast<std::int16_t>(month);
    b.Year = static_cast<std::int16_t>(year);
    b.Hour = static_cast<std::int16_t>(hour);
    b.Minute = static_cast<std::int16_t>(minute);
    zones::ApplyZoneRow(b, row.Hours, row.Minutes);
    b.LongitudeDegrees = static_cast<std::int16_t>(lonDeg);
    b.LongitudeMinutes = static_cast<std::int16_t>(lonMin);
    b.LongitudeEast = east;
    b.DaylightSaving = dst;
    return b;
}

ParsedBirth ParseBirth(std::string_view day, std::string_view month, std::string_view year,
                       std::string_view hour, std::string_view minute, std::string_view zoneRow,
                       std::string_view lonDeg, std::string_view lonMin, std::string_view lonDir,
                       bool dst) {
    // The year, month and day are checked first because CalendarCheck needs all three. A width of
    // 4 refuses texts such as "01990" even though their value is in range.
    const auto y = InRange(year, 4, FirstYear, LastYear);
    static_assert(FirstYear == 1905 && LastYear == 2050 && LastHour == 24,
                  "the messages below name the input limits");
    if (!y) return {std::nullopt, "the year must be a number from 1905 to 2050"};
    const auto m = InRange(month, 2, 1, 12);
    if (!m) return {std::nullopt, "the month must be a number from 1 to 12"};
    const auto d = InRange(day, 2, 1, LastDay);
    if (!d) return {std::nullopt, "the day must be a number from 1 to 31"};
    // CalendarCheck takes a zero-based day and month. For 30 February 2004 it gets (29, 1, 2004)
    // and returns a non-empty message, which is passed on unchanged.
    if (auto message = CalendarCheck(*d - 1, *m - 1, *y); !message.empty()) {
        return {std::nullopt, message};
    }
    // Hour 24 is accepted. The tests show that 24:00 is the same moment as 0:00 on the next day.
    const auto h = InRange(hour, 2, 0, LastHour);
    if (!h) return {std::nullopt, "the hour must be a number from 0 to 24"};
    const auto min = InRange(minute, 2, 0, LastMinute);
    if (!min) return {std::nullopt, "the minute must be a number from 0 to 59"};
    // Digits refuses a sign, so "-1" fails here as well as "71".
    const auto zone = InRange(zoneRow, 2, 0, zones::TimeZoneCount - 1);
    if (!zone) return {std::nullopt, "the zone must be a row of the zone list, 0 to 70"};
    // Only the digit count is checked here: degrees and minutes of up to 999 both pass.
    const auto deg = Digits(lonDeg, 3);
    if (!deg) return {std::nullopt, "the longitude degrees must be 1 to 3 digits"};
    const auto arcMin = Digits(lonMin, 3);
    if (!arcMin) return {std::nullopt, "the longitude minutes must be 1 to 3 digits"};
    // The side must be exactly one uppercase letter, so "e" and "East" are refused.
    if (!IsOneChar(lonDir, 'E') && !IsOneChar(lonDir, 'W')) {
        return {std::nullopt, "the longitude side must be E or W"};
    }

    return {
        BirthFromNumbers(*d, *m, *y, *h, *min, *zone, *deg, *arcMin, IsOneChar(lonDir, 'E'), dst),
        {}};
}

// RoundToArcMinute splits the longitude into whole degrees and minutes. The numbers are written
// without padding, so Madrid becomes "3:42W".
std::string AtlasLongitude(double degrees) {
    const places::ArcMinutes a = places::RoundToArcMinute(degrees);
    return std::to_string(a.Degrees) + ':' + std::to_string(a.Minutes) + (a.Positive ? 'E' : 'W');
}

std::optional<ResolvedBirth> ResolveBirth(const Arguments& args, Streams& io,
                                          std::string_view command, int& status) {
    // Both branches return a bare nullopt, which converts to an empty optional<ResolvedBirth>.
    // Every later refusal therefore prints its reason and sets status in one step.
    auto fail = [&io, &status](std::string_view reason) {
        status = Fail(io.Err, reason);
        return std::nullopt;
    };
    const std::string* placeText = args.Value("--place");
    const std::string* offsetText = args.Value("--offset");
    // Without --place, both a clock zone (--zone or --offset) and --longitude are required.
    // Leaving either out is a usage error, not a bad value.
    if (!placeText && ((!args.Value("--zone") && !offsetText) || !args.Value("--longitude"))) {
        status = UsageError(io, FindCommand(command),
                            "missing --zone (or --offset) and --longitude, or --place");
        return std::nullopt;
    }
    // This holds even with --place: an exact offset cannot be mixed with a row or the extra
    // daylight-saving hour.
    if (offsetText && (args.Value("--zone") || args.Flag("--dst"))) {
        status =
            UsageError(io, FindCommand(command),
                       "--offset is the clock's whole offset: it goes without --zone and --dst");
        return std::nullopt;
    }
    // The clock's exact offset from UT in seconds, by hand or from the time-zone history.
    std::optional<int> exactOffset;
    if (offsetText) {
        exactOffset = places::ParseUtcOffset(*offsetText);
        if (!exactOffset)
            return fail("the offset must be written +HH:MM or +HH:MM:SS (or -), at most 14 hours");
    }
    // "1990-01-21" splits year first. The parts are handed to ParseBirth day first, as
    // dateParts[2], dateParts[1], dateParts[0].
    const auto dateParts = Split(*args.Value("--date"), '-');
    if (dateParts.size() != 3) return fail("the date must be written YYYY-MM-DD");
    const auto timeParts = Split(*args.Value("--time"), ':');
    if (timeParts.size() != 2) return fail("the time must be written H:MM");

    std::optional<AtlasBirth> atlas;
    std::string zoneRow = args.Value("--zone") ? *args.Value("--zone") : std::string();
    std::string longitude = args.Value("--longitude") ? *args.Value("--longitude") : std::string();
    bool dst = args.Flag("--dst");
    if (placeText) {
        // Only the first match of the atlas is taken.
        auto found = places::FindPlaces(*placeText, 1);
        if (found.empty()) return fail("no place of the atlas matches '" + *placeText + "'");
        atlas = AtlasBirth{std::move(found.front()), std::nullopt, {}};
        // The atlas longitude is always worked out and stored, but a --longitude the user typed
        // takes precedence over it.
        atlas->Longitude = AtlasLongitude(atlas->Place.Longitude);
        if (longitude.empty()) longitude = atlas->Longitude;
        // The date and clock time are checked before the history is asked about them.
        const ParsedBirth checked =
            ParseBirth(dateParts[2], dateParts[1], dateParts[0], timeParts[0], timeParts[1], "0",
                       "0", "0", "E", false);
        if (!checked.Details) return fail(checked.Error);
        const BirthDetails& b = *checked.Details;
        const places::LocalClock clock = places::ClockOf(b.Year, b.Month, b.Day, b.Hour, b.Minute);
        atlas->Proposal = places::ProposeZone(atlas->Place.TimeZone, clock);
        if (!atlas->Proposal) {
            return fail("the system's time-zone database does not know " + atlas->Place.TimeZone);
        }
        const places::ZoneProposal& proposal = *atlas->Proposal;
        const std::string note = places::ClockReadingNote(atlas->Place.Name, clock, proposal);
        // A clock time the clocks jumped over is refused with the note as its reason. Any other
        // note, such as a time that happened twice, is only printed to standard error.
        if (proposal.Offset.Reading == places::ClockReading::Skipped) return fail(note);
        if (!note.empty()) io.Err << kProgram << ": " << note << "\n";
        // The history fills the zone only when neither --zone nor --offset was given. A --dst
        // given by the user stays set even if the history has no summer time.
        if (zoneRow.empty() && !exactOffset) {
            if (proposal.Choice) {
                zoneRow = std::to_string(proposal.Choice->Row);
                dst = dst || proposal.Choice->DaylightSaving;
            } else {
                // No row carries the offset in force (Kathmandu's +5:45, local mean time): the
                // history's own offset, to the second, stands for the clock.
                exactOffset = proposal.Offset.TotalSeconds;
            }
        }
    }

    // DEG:MIN followed by one side letter.
    auto coordinate = [](std::string_view text,
                         std::string_view sides) -> std::optional<std::vector<std::string_view>> {
        // At least four characters are needed, as in "0:0E". The part before the side letter must
        // split into exactly two pieces, and the side is added as a third part. The digits of a
        // longitude are checked later by ParseBirth.
        if (text.size() < 4 || sides.find(text.back()) == std::string_view::npos) return {};
        auto parts = Split(text.substr(0, text.size() - 1), ':');
        if (parts.size() != 2) return {};
        parts.push_back(text.substr(text.size() - 1));
        return parts;
    };
    const auto lon = coordinate(longitude, "EW");
    if (!lon) return fail("the longitude must be written DEG:MIN followed by E or W");
    // The latitude is only checked for its form and digits. It does not enter the birth details.
    if (const std::string* latitude = args.Value("--latitude")) {
        const auto lat = coordinate(*latitude, "NS");
        if (!lat || !Digits((*lat)[0], 3) || !Digits((*lat)[1], 3)) {
            return fail(
                "the latitude must be written DEG:MIN followed by N or S, 1 to 3 digits each");
        }
    }
    // With an exact offset, row "0" is passed only to get through the zone check. Its zone fields
    // are replaced just below.
    const ParsedBirth parsed =
        ParseBirth(dateParts[2], dateParts[1], dateParts[0], timeParts[0], timeParts[1],
                   exactOffset ? std::string_view("0") : std::string_view(zoneRow), (*lon)[0],
                   (*lon)[1], (*lon)[2], dst);
    if (!parsed.Details) return fail(parsed.Error);
    BirthDetails details = *parsed.Details;
    // The row's zone is cleared so that only the exact offset in seconds places the clock. The
    // zone is then reported as "-", as the tests expect for Kathmandu.
    if (exactOffset) {
        details.ZoneHours = details.ZoneMinutes = 0;
        details.ZoneEast = false;
        details.ExactOffset = true;
        details.ExactOffsetSeconds = *exactOffset;
        zoneRow = "-";
    }
    return ResolvedBirth{details, std::move(atlas), zoneRow};
}

}  // namespace tarabead::cli
