/*
 * Table tests for mapping database offsets onto list rows, plus format and parse checks. One test
 * pins the row and box chosen for named historical offsets, including cases with no row. Another
 * sweeps every quarter-hour standard offset from -14 to +14 hours with several amounts of saving,
 * and checks that any choice gives back the total offset. It also checks that every row's own
 * offset is found unticked. The last two tests fix the text form and check that parsing reads what
 * formatting writes and rejects other shapes.
 */
#include "places/ZoneRows.h"

#include <gtest/gtest.h>

#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::places {
namespace {

// H and M are seconds per hour and per minute, used to write offsets readably.
constexpr int H = 3600;
constexpr int M = 60;

TEST(ChooseZoneRow, MapsDatabaseOffsetsOntoTheList) {
    struct Case {
        const char* name;
        int standard, total;
        // Row numbers are positions in the table, so the expected rows depend on its order.
        int row;  // -1: no row
        bool dst;
    } cases[] = {
        {"Madrid summer 1975: CET and one hour", 1 * H, 2 * H, 20, true},
        {"Madrid winter", 1 * H, 1 * H, 20, false},
        {"London double summer time 1944: the +2:00 standard row", 0, 2 * H, 26, false},
        {"London summer time: GMT and one hour", 0, 1 * H, 29, true},
        {"Dublin winter, negative saving: the total's row", 1 * H, 0, 29, false},
        {"Kolkata war time 1943: IST and one hour", 5 * H + 30 * M, 6 * H + 30 * M, 34, true},
        {"Pune 1947", 5 * H + 30 * M, 5 * H + 30 * M, 34, false},
        {"New York war time 1943: EST and one hour", -5 * H, -4 * H, 27, true},
        {"Honolulu 1940", -10 * H - 30 * M, -10 * H - 30 * M, 32, false},
        {"Honolulu war time 1943", -10 * H - 30 * M, -9 * H - 30 * M, 32, true},
        {"Adelaide summer 2000", 9 * H + 30 * M, 10 * H + 30 * M, 6, true},
        {"Adelaide daylight rows only: the lowest", 10 * H + 30 * M, 10 * H + 30 * M, 5, false},
        {"Lord Howe half-hour summer time: the total's row", 10 * H + 30 * M, 11 * H, 62, false},
        {"New Zealand half-hour summer time 1930s", 11 * H + 30 * M, 12 * H, 35, false},
        {"Tehran summer", 3 * H + 30 * M, 4 * H + 30 * M, 37, true},
        {"Kabul +4:30 has no row, one hour ahead of it has", 4 * H + 30 * M, 5 * H + 30 * M, 34,
         false},
        {"Yukon standard beats the Alaska daylight and war rows", -9 * H, -9 * H, 69, false},
        {"Pacific standard beats Yukon daylight and war", -8 * H, -8 * H, 54, false},
        {"Mountain standard beats Pacific daylight", -7 * H, -7 * H, 44, false},
        {"Central standard beats Mountain daylight", -6 * H, -6 * H, 21, false},
        {"Brazil zone beats Atlantic war time", -3 * H, -3 * H, 14, false},
        {"Newfoundland summer", -3 * H - 30 * M, -2 * H - 30 * M, 50, true},
        {"Kathmandu 1990: no +5:45 row", 5 * H + 45 * M, 5 * H + 45 * M, -1, false},
        {"Kolkata 1905, Madras time +5:21:10: no row", 5 * H + 21 * M + 10, 5 * H + 21 * M + 10, -1,
         false},
        {"Line Islands +14: no row", 14 * H, 14 * H, -1, false},
        {"two hours of saving on a standard offset no row has", 5 * H + 45 * M, 7 * H + 45 * M, -1,
         false},
    };
    for (const Case& c : cases) {
        const auto choice = ChooseZoneRow(c.standard, c.total);
        if (c.row < 0) {
            // gtest builds the failure message only when the check fails, so choice->Row is read
            // only when a row was found.
            EXPECT_FALSE(choice.has_value()) << c.name << ": got row " << choice->Row;
            continue;
        }
        // ASSERT stops the test on the first expected row that is missing, before choice is
        // dereferenced.
        ASSERT_TRUE(choice.has_value()) << c.name;
        EXPECT_EQ(choice->Row, c.row) << c.name;
        EXPECT_EQ(choice->DaylightSaving, c.dst) << c.name;
    }
}

// Whatever row is chosen, it and the box must give back the total offset: a reading made with the
// proposal has the clock's own Universal Time.
TEST(ChooseZoneRow, EveryChoiceReproducesTheTotalOffset) {
    const auto table = modVedicPlanetPosition::TimeZoneTable();
    // This covers 113 standard offsets, each with five savings. The -1 hour saving and the
    // 30-minute saving take the total-row path.
    for (int standard = -14 * H; standard <= 14 * H; standard += 15 * M) {
        for (int saving : {0, 30 * M, 1 * H, 2 * H, -1 * H}) {
            const auto choice = ChooseZoneRow(standard, standard + saving);
            // Offsets that no row has give no choice and are skipped; the sweep only checks
            // choices that exist.
            if (!choice) continue;
            const auto& row = table[choice->Row];
            // This recomputes the offset from the list's west-positive fields, adding one hour
            // when the box is ticked.
            const int east = -(row.Hours * H + row.Minutes * M) + (choice->DaylightSaving ? H : 0);
            EXPECT_EQ(east, standard + saving) << "standard " << standard << " saving " << saving;
        }
    }
    // Every offset the list has is found, with the box unticked when no saving is in force.
    for (int row = 0; row < modVedicPlanetPosition::TimeZoneCount; ++row) {
        const int east = -(table[row].Hours * H + table[row].Minutes * M);
        // With no saving, RowForOffset must at least find this row itself, so a choice always
        // exists and is unticked.
        const auto choice = ChooseZoneRow(east, east);
        ASSERT_TRUE(choice.has_value()) << "row " << row;
        EXPECT_FALSE(choice->DaylightSaving) << "row " << row;
    }
}

TEST(FormatUtcOffset, SignHoursMinutesAndSecondsWhenThereAreAny) {
    EXPECT_EQ(FormatUtcOffset(2 * H), "+02:00");
    EXPECT_EQ(FormatUtcOffset(0), "+00:00");
    EXPECT_EQ(FormatUtcOffset(-4 * H), "-04:00");
    EXPECT_EQ(FormatUtcOffset(-10 * H - 30 * M), "-10:30");
    // A negative offset under one hour keeps its sign even though the hour part is zero.
    EXPECT_EQ(FormatUtcOffset(-30 * M), "-00:30");
    EXPECT_EQ(FormatUtcOffset(5 * H + 45 * M), "+05:45");
    // Seconds are written only when the offset has any.
    EXPECT_EQ(FormatUtcOffset(5 * H + 21 * M + 10), "+05:21:10");
    EXPECT_EQ(FormatUtcOffset(-(4 * H + 56 * M + 2)), "-04:56:02");
    EXPECT_EQ(FormatUtcOffset(14 * H), "+14:00");
}

TEST(ParseUtcOffset, ReadsWhatFormatUtcOffsetWritesAndNothingElse) {
    for (int seconds : {0, 2 * H, -4 * H, -30 * M, 5 * H + 45 * M, 5 * H + 21 * M + 10,
                        -(4 * H + 56 * M + 2), 14 * H, -14 * H})
        EXPECT_EQ(ParseUtcOffset(FormatUtcOffset(seconds)), seconds) << seconds;
    EXPECT_EQ(ParseUtcOffset("-00:00"), 0);
    // Each bad text fails a different check. "", "05:45", "+5:45", "+05:4" and "+0545" fail the
    // length or sign check. "+05:45:" and "+05:45x" have a cut-short part. "+05:60" and "+15:00"
    // exceed a per-part limit. "+14:00:01" exceeds 14 hours. "+05:45:00:00" has a fourth part.
    // "+0a:45" has a non-digit.
    for (const char* text : {"", "05:45", "+5:45", "+05:4", "+0545", "+05:45:", "+05:45x", "+05:60",
                             "+15:00", "+14:00:01", "+05:45:00:00", "+0a:45"})
        EXPECT_FALSE(ParseUtcOffset(text)) << text;
}

}  // namespace
}  // namespace tarabead::places
