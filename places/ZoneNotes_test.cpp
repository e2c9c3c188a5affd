/*
 * Tests that proposals, hour-24 reading and window notes behave as the zone notes promise, using
 * real zones from the time-zone database. The first test runs each proposal through the same path
 * the window takes: the row's magnitudes are applied to BirthDetails, the box is set, and
 * BirthMomentOf must then give the expected Universal Time. The other tests check ClockOf and
 * WindowZoneNote case by case, comparing whole dates and exact note strings. Each case carries a
 * description that is streamed into any failure message.
 */
#include "places/ZoneNotes.h"

#include <gtest/gtest.h>

#include <tuple>

#include "chart/modVedicEphemeris.h"
#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::places {
namespace {

// Birth details as the window fills them from a proposal: the row's magnitudes and direction.
BirthDetails FromProposal(const LocalClock& clock, const ZoneRowChoice& choice) {
    // Choice.Row comes from ChooseZoneRow, so it indexes the table.
    const auto& row = modVedicPlanetPosition::TimeZoneTable()[static_cast<std::size_t>(choice.Row)];
    BirthDetails b;
    // The clock fields are narrowed to 16 bits, which holds for any year or day the cases use.
    b.Year = static_cast<std::int16_t>(clock.Year);
    b.Month = static_cast<std::int16_t>(clock.Month);
    b.Day = static_cast<std::int16_t>(clock.Day);
    b.Hour = static_cast<std::int16_t>(clock.Hour);
    b.Minute = static_cast<std::int16_t>(clock.Minute);
    // Only the row's Hours and Minutes are passed; the box is set separately below, as the window
    // does.
    modVedicPlanetPosition::ApplyZoneRow(b, row.Hours, row.Minutes);
    b.DaylightSaving = choice.DaylightSaving;
    return b;
}

// The row and box proposed give back the database's Universal Time, whichever side of Greenwich
// the zone lies on.
TEST(ProposeZone, TheProposedRowGivesTheDatabasesUniversalTime) {
    struct Case {
        const char* what;
        const char* zone;
        LocalClock clock;
        // Universal Time is counted from local midnight and may fall outside 0 to 24. For example,
        // Madrid at 12:00 at UTC+2 gives 10, while Pune at 00:00 at UTC+5:30 gives -5.5, on the
        // previous day.
        double ut;  // hours from the start of the local date
    } cases[] = {
        {"Madrid 1975, summer time west of Greenwich", "Europe/Madrid", {1975, 7, 1, 12, 0}, 10},
        {"London 1944, double summer time", "Europe/London", {1944, 6, 6, 12, 0}, 10},
        {"Kolkata 1943, war time", "Asia/Kolkata", {1943, 6, 1, 12, 0}, 5.5},
        {"New York 1943, war time", "America/New_York", {1943, 6, 1, 12, 0}, 16},
        {"Honolulu 1940", "Pacific/Honolulu", {1940, 6, 1, 12, 0}, 22.5},
        {"Adelaide 2000, summer", "Australia/Adelaide", {2000, 1, 15, 12, 0}, 1.5},
        {"Pune 1947", "Asia/Kolkata", {1947, 8, 15, 0, 0}, -5.5},
        {"New York, repeated 01:30: the first", "America/New_York", {2021, 11, 7, 1, 30}, 5.5},
    };
    for (const Case& c : cases) {
        const auto proposal = ProposeZone(c.zone, c.clock);
        // ASSERT stops this test at the first case with no row, since the checks below would read
        // through an empty Choice.
        ASSERT_TRUE(proposal && proposal->Choice) << c.what;
        // The row and box must give back the database's total offset, for example -14400 for New
        // York war time.
        EXPECT_EQ(ChosenOffsetSeconds(proposal->Choice->Row, proposal->Choice->DaylightSaving),
                  proposal->Offset.TotalSeconds)
            << c.what;
        // The expected values are exact in binary (10, 5.5, 22.5), so an exact comparison works.
        // Honolulu 1940 at 12:00 and UTC-10:30 gives 22.5. The repeated 01:30 in New York uses the
        // first occurrence at UTC-4, giving 5.5.
        EXPECT_EQ(modVedicEphemeris::BirthMomentOf(FromProposal(c.clock, *proposal->Choice)).UT,
                  c.ut)
            << c.what;
    }
}

TEST(ClockOf, Hour24IsMidnightOfTheNextDay) {
    struct Case {
        const char* what;
        LocalClock typed, read;
    } cases[] = {
        {"an ordinary hour", {1990, 5, 3, 23, 59}, {1990, 5, 3, 23, 59}},
        {"hour 24 mid-month", {1990, 5, 3, 24, 0}, {1990, 5, 4, 0, 0}},
        {"end of February, leap year", {2000, 2, 29, 24, 0}, {2000, 3, 1, 0, 0}},
        {"28 February, not a leap year", {1999, 2, 28, 24, 0}, {1999, 3, 1, 0, 0}},
        {"end of the year", {1999, 12, 31, 24, 0}, {2000, 1, 1, 0, 0}},
    };
    // Each case passes the typed fields one by one and compares all five read fields at once with
    // std::tie.
    for (const Case& c : cases) {
        const LocalClock r =
            ClockOf(c.typed.Year, c.typed.Month, c.typed.Day, c.typed.Hour, c.typed.Minute);
        EXPECT_EQ(std::tie(r.Year, r.Month, r.Day, r.Hour, r.Minute),
                  std::tie(c.read.Year, c.read.Month, c.read.Day, c.read.Hour, c.read.Minute))
            << c.what;
    }
}

TEST(WindowZoneNote, SaysWhatTheDatabaseGivesWhenItDiffers) {
    struct Case {
        const char* what;
        const char* place;
        const char* zone;
        LocalClock clock;
        int row;
        bool dst;
        const char* note;
    } cases[] = {
        {"the proposal itself", "Madrid", "Europe/Madrid", {1975, 7, 1, 12, 0}, 20, true, ""},
        {"summer time left out",
         "Madrid",
         "Europe/Madrid",
         {1975, 7, 1, 12, 0},
         20,
         false,
         "Madrid, 1 July 1975: the clocks were at UTC+2:00 (summer time); your choice gives "
         "UTC+1:00"},
        {"another row of the same offset agrees",
         "Madrid",
         "Europe/Madrid",
         {1975, 7, 1, 12, 0},
         19,
         false,
         ""},
        {"west of Greenwich, the next zone's row",
         "New York",
         "America/New_York",
         {1990, 1, 10, 9, 0},
         21,
         false,
         "New York, 10 January 1990: the clocks were at UTC-5:00; your choice gives UTC-6:00"},
        {"no row has the offset",
         "Kathmandu",
         "Asia/Kathmandu",
         {1990, 1, 1, 12, 0},
         34,
         false,
         "Kathmandu, 1 January 1990: the clocks were at UTC+5:45, which no zone in the list has; "
         "the zone is left as you set it"},
        {"Madras time",
         "Kolkata",
         "Asia/Kolkata",
         {1905, 3, 1, 12, 0},
         34,
         false,
         "Kolkata, 1 March 1905: the clocks were at UTC+5:21:10, which no zone in the list has; "
         "the zone is left as you set it"},
        {"a skipped time",
         "New York",
         "America/New_York",
         {2021, 3, 14, 2, 30},
         27,
         false,
         "New York, 14 March 2021: the clocks jumped over 02:30, so that time never happened; it "
         "is counted as UTC-5:00"},
        {"a repeated time",
         "New York",
         "America/New_York",
         {2021, 11, 7, 1, 30},
         27,
         true,
         "New York, 7 November 2021: the clocks were set back, so 01:30 happened twice; the first "
         "time, at UTC-4:00, is used"},
    };
    for (const Case& c : cases) {
        const auto proposal = ProposeZone(c.zone, c.clock);
        // An ASSERT failure here leaves the remaining cases unchecked.
        ASSERT_TRUE(proposal) << c.what;
        EXPECT_EQ(WindowZoneNote(c.place, c.clock, *proposal, c.row, c.dst), c.note) << c.what;
    }
}

}  // namespace
}  // namespace tarabead::places
