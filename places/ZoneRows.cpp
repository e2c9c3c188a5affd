/*
 * Maps database offsets (seconds east) onto rows of the fixed list (west-positive) and reads and
 * writes offsets as text. ChooseZoneRow prefers the standard offset's row with the box ticked for
 * exactly one hour of saving. Otherwise it falls back to the row of the total offset. RowForOffset
 * scans the whole table for each lookup.
 */
#include "places/ZoneRows.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::places {

namespace {

using modVedicPlanetPosition::TimeZoneCount;
using modVedicPlanetPosition::TimeZoneRow;
using modVedicPlanetPosition::TimeZoneTable;

// The list counts offsets positive west; the database counts them positive east.
int EastSeconds(const TimeZoneRow& row) { return -(row.Hours * 3600 + row.Minutes * 60); }

// A row named for a season or an emergency rather than for the zone's standard clock.
bool IsSeasonalRow(std::string_view name) {
    // The match is by case-sensitive substring, so any name containing one of these words counts
    // as seasonal.
    for (std::string_view word : {"Daylight", "Summer", "War"}) {
        if (name.find(word) != std::string_view::npos) return true;
    }
    return false;
}

// The preferred row whose offset is eastSeconds, or -1.
int RowForOffset(int eastSeconds) {
    const auto table = TimeZoneTable();
    int seasonal = -1;
    for (int row = 0; row < TimeZoneCount; ++row) {
        // The scan goes in table order. The first standard row found wins at once; the first
        // seasonal row is kept only as a fallback, so lower row numbers win among equals.
        if (EastSeconds(table[row]) != eastSeconds) continue;
        if (!IsSeasonalRow(table[row].Name)) return row;
        if (seasonal < 0) seasonal = row;
    }
    return seasonal;
}

}  // namespace

std::optional<ZoneRowChoice> ChooseZoneRow(int standardSeconds, int totalSeconds) {
    // Example: London 1944 has standard 0 and total 7200. The saving is 7200, so the standard path
    // is skipped and the row for +2:00 is taken unticked.
    const int daylight = totalSeconds - standardSeconds;
    if (daylight == 0 || daylight == 3600) {
        // When no row has the standard offset, the code falls through: Kabul +4:30 with one hour
        // of saving takes the +5:30 row, unticked.
        if (const int row = RowForOffset(standardSeconds); row >= 0) {
            return ZoneRowChoice{row, daylight == 3600};
        }
    }
    // A negative saving, such as Dublin's winter (-3600), also lands here.
    if (const int row = RowForOffset(totalSeconds); row >= 0) return ZoneRowChoice{row, false};
    return std::nullopt;
}

std::string FormatUtcOffset(int seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    const int magnitude = std::abs(seconds);
    char text[16];
    if (magnitude % 60 == 0) {
        // Hours are zero-padded, unlike UtcOffsetText: -1800 gives "-00:30".
        std::snprintf(text, sizeof text, "%c%02d:%02d", sign, magnitude / 3600,
                      magnitude / 60 % 60);
    } else {
        std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", sign, magnitude / 3600,
                      magnitude / 60 % 60, magnitude % 60);
    }
    return text;
}

std::optional<int> ParseUtcOffset(std::string_view text) {
    // Six characters is the shortest accepted form, a sign plus "HH:MM".
    if (text.size() < 6 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    int seconds = 0;
    std::size_t part = 0;
    constexpr int Limits[] = {14, 59, 59}, Units[] = {3600, 60, 1};
    // Parts of two digits at 1, 4 and (with seconds) 7, a colon between them.
    for (std::size_t at = 1; at < text.size(); at += 3, ++part) {
        // A fourth part, or a part cut short ("+05:45:"), is rejected.
        if (part == 3 || at + 2 > text.size()) return std::nullopt;
        if (part > 0 && text[at - 1] != ':') return std::nullopt;
        const char tens = text[at], ones = text[at + 1];
        if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
        const int value = (tens - '0') * 10 + (ones - '0');
        // The limits are per part: hours up to 14, minutes and seconds up to 59.
        if (value > Limits[part]) return std::nullopt;
        seconds += value * Units[part];
    }
    // The length check rejects trailing text, such as "+05:45x". The total check rejects
    // "+14:00:01", whose parts each pass their own limit.
    if (text.size() != 3 * part || seconds > 14 * 3600) return std::nullopt;
    // "-00:00" reads as 0.
    return text[0] == '-' ? -seconds : seconds;
}

}  // namespace tarabead::places
