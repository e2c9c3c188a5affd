/*
 * Writes a reading's birth details as key=value lines after its nakshatra line, and reads them
 * back. ReadingFileBytes appends a version line and then one CR LF-ended line per field.
 * SavedBirthFromReadingFile requires that version line as the second line, takes keys in any
 * order, skips lines without '=' and unknown keys, and refuses the whole set on any malformed
 * value. It also refuses when date, time, a zone row or offset, or longitude is missing. Text
 * fields go through OneLine on both sides, so no value can split a line.
 */
#include "result/core/SavedBirth.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "core/modRTB.h"
#include "places/ZoneRows.h"
#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::result {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// CR and LF each become a space, e.g. "Asha\nRao" gives "Asha Rao", keeping a value on its own
// line.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

// At most four characters, all digits: from_chars rejects a leading '+' or blank, trailing text
// fails the end check, and the range check catches a '-' sign, e.g. "-1" for a minimum of 0.
std::optional<int> Number(std::string_view text, int low, int high) {
    int value = 0;
    if (text.empty() || text.size() > 4) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Always returns at least one part: empty text gives one empty part, and "a-b-" gives "a", "b" and
// "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// "28:38N": degrees and minutes as typed (up to three digits each), then one of the two sides;
// true for the second side.
bool ParseCoordinate(std::string_view text, char first, char second, std::int16_t& degrees,
                     std::int16_t& minutes, bool& secondSide) {
    // Four characters is the shortest form, as in "0:0N"; the side letters are case-sensitive.
    if (text.size() < 4 || (text.back() != first && text.back() != second)) return false;
    const auto parts = Split(text.substr(0, text.size() - 1), ':');
    // The three-digit bound is stricter than Number's four characters, so "0999" is refused;
    // "28:38N" gives 28, 38 and false.
    if (parts.size() != 2 || parts[0].size() > 3 || parts[1].size() > 3) return false;
    const auto d = Number(parts[0], 0, 999), m = Number(parts[1], 0, 999);
    if (!d || !m) return false;
    degrees = static_cast<std::int16_t>(*d);
    minutes = static_cast<std::int16_t>(*m);
    secondSide = text.back() == second;
    return true;
}

// Minutes are padded to two digits and degrees are not: 28, 5, 'N' gives "28:05N".
std::string Coordinate(int degrees, int minutes, char side) {
    return std::to_string(degrees) + ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes) +
           side;
}

}  // namespace

std::string ReadingFileBytes(std::string_view nakshatraName, const SavedBirth& birth) {
    const BirthDetails& b = birth.BirthDetails;
    std::string out = ReadingFileBytes(nakshatraName);
    const auto line = [&out](std::string_view key, const std::string& value) {
        out.append(key).append("=").append(OneLine(value)).append(LineEnd);
    };
    out.append(SavedBirthVersionLine).append(LineEnd);
    line("name", birth.PersonName);
    char date[32];
    // Year is padded to four digits and month and day to two, the same as the reader splits on
    // '-'.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", b.Year, b.Month, b.Day);
    line("date", date);
    // The hour is unpadded and the minute padded, e.g. "0:00".
    line("time",
         std::to_string(b.Hour) + ":" + (b.Minute < 10 ? "0" : "") + std::to_string(b.Minute));
    // Exactly one of offset or zone plus dst is written, which is what the reader demands.
    if (b.ExactOffset) {
        line("offset", places::FormatUtcOffset(b.ExactOffsetSeconds));
    } else {
        line("zone", std::to_string(birth.ZoneRow));
        line("dst", b.DaylightSaving ? "1" : "0");
    }
    line("latitude", Coordinate(b.LatitudeDegrees, b.LatitudeMinutes, b.LatitudeSouth ? 'S' : 'N'));
    line("longitude",
         Coordinate(b.LongitudeDegrees, b.LongitudeMinutes, b.LongitudeEast ? 'E' : 'W'));
    line("city", birth.City);
    line("state", birth.State);
    line("country", birth.Country);
    // Omitted when empty; the reader then leaves the field empty, so the round trip still matches.
    if (!birth.AtlasPlace.empty()) line("place", birth.AtlasPlace);
    if (!birth.TimeZone.empty()) line("timezone", birth.TimeZone);
    return out;
}

std::optional<SavedBirth> SavedBirthFromReadingFile(std::string_view bytes) {
    // Lines end with CR LF as written, or LF alone after an editor has been at the file.
    std::vector<std::string_view> lines;
    // A trailing CR LF leaves a final empty line, which has no '=' and is skipped.
    for (std::string_view line : Split(bytes, '\n')) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    }
    if (lines.size() < 2 || lines[1] != SavedBirthVersionLine) return std::nullopt;

    SavedBirth birth;
    BirthDetails& b = birth.BirthDetails;
    bool date = false, time = false, zone = false, longitude = false;
    std::optional<bool> dst;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::size_t equals = lines[i].find('=');
        // The key ends at the first '=', so a value may itself contain '='.
        if (equals == std::string_view::npos) continue;
        const std::string_view key = lines[i].substr(0, equals);
        const std::string_view value = lines[i].substr(equals + 1);
        // A key seen twice keeps its last good value, but a bad repeat refuses the whole set.
        if (key == "name") {
            birth.PersonName = OneLine(value);
        } else if (key == "date") {
            const auto parts = Split(value, '-');
            if (parts.size() != 3) return std::nullopt;
            const auto y = Number(parts[0], 1, 9999), m = Number(parts[1], 1, 12),
                       d = Number(parts[2], 1, 31);
            if (!y || !m || !d) return std::nullopt;
            b.Year = static_cast<std::int16_t>(*y);
            b.Month = static_cast<std::int16_t>(*m);
            b.Day = static_cast<std::int16_t>(*d);
            date = true;
        } else if (key == "time") {
            const auto parts = Split(value, ':');
            if (parts.size() != 2) return std::nullopt;
            const auto h = Number(parts[0], 0, 24), m = Number(parts[1], 0, 59);
            if (!h || !m) return std::nullopt;
            b.Hour = static_cast<std::int16_t>(*h);
            b.Minute = static_cast<std::int16_t>(*m);
            time = true;
        } else if (key == "zone") {
            // The bound keeps the row usable as an index into TimeZoneTable below.
            const auto row = Number(value, 0, 70);
            if (!row) return std::nullopt;
            birth.ZoneRow = *row;
            zone = true;
        } else if (key == "offset") {
            const auto seconds = places::ParseUtcOffset(value);
            if (!seconds) return std::nullopt;
            b.ExactOffset = true;
            b.ExactOffsetSeconds = *seconds;
            zone = true;
        } else if (key == "dst") {
            if (value != "0" && value != "1") return std::nullopt;
            dst = value == "1";
        } else if (key == "latitude") {
            if (!ParseCoordinate(value, 'N', 'S', b.LatitudeDegrees, b.LatitudeMinutes,
                                 b.LatitudeSouth))
                return std::nullopt;
        } else if (key == "longitude") {
            // ParseCoordinate reports the second side, 'W', as true, hence the negation into
            // LongitudeEast.
            bool west = false;
            if (!ParseCoordinate(value, 'E', 'W', b.LongitudeDegrees, b.LongitudeMinutes, west))
                return std::nullopt;
            b.LongitudeEast = !west;
            longitude = true;
        } else if (key == "city") {
            birth.City = OneLine(value);
        } else if (key == "state") {
            birth.State = OneLine(value);
        } else if (key == "country") {
            birth.Country = OneLine(value);
        } else if (key == "place") {
            birth.AtlasPlace = OneLine(value);
        } else if (key == "timezone") {
            birth.TimeZone = OneLine(value);
        }
    }
    // A row and an exact offset at once, or neither, is no whole set of details.
    if (!date || !time || !zone || !longitude) return std::nullopt;
    // Refuses a file that gives both a zone row and an offset, since either key sets zone and the
    // check above cannot tell them apart.
    if (b.ExactOffset == (birth.ZoneRow >= 0)) return std::nullopt;
    // An exact offset already includes any daylight saving, so dst=1 beside it is refused; dst=0
    // is accepted.
    if (b.ExactOffset && dst.value_or(false)) return std::nullopt;
    // A missing dst line means no daylight saving.
    b.DaylightSaving = !b.ExactOffset && dst.value_or(false);
    if (!b.ExactOffset) {
        // The row's offset as the calculation takes it: magnitudes, and the row's direction.
        const auto& row =
            modVedicPlanetPosition::TimeZoneTable()[static_cast<std::size_t>(birth.ZoneRow)];
        modVedicPlanetPosition::ApplyZoneRow(b, row.Hours, row.Minutes);
    }
    return birth;
}

}  // namespace tarabead::result
