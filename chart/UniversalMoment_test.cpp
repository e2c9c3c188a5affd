/*
 * Tests that UniversalMomentText rolls the date with the zone and daylight-saving shift, refuses a
 * day its month lacks, and follows the zone row's direction rather than the longitude's; and that
 * ZoneDistanceNote speaks only past a three-hour gap. Each case builds BirthDetails through
 * testing::Birth, mostly by way of At, and compares the whole text or whether the note is empty.
 */
#include "chart/UniversalMoment.h"

#include <gtest/gtest.h>

#include "core/testing/Births.h"

namespace tarabead {
namespace {

// A place at lonDeg degrees (77 unless given), zero minutes.
BirthDetails At(int day, int month, int year, int hour, int minute, int zoneHours, int zoneMinutes,
                bool east, bool dst = false, int lonDeg = 77) {
    // Longitude minutes are always 0 here, and only eleven arguments are passed.
    return testing::Birth(day, month, year, hour, minute, zoneHours, zoneMinutes, lonDeg, 0, east,
                          dst);
}

// For example, 15 August 1947 00:00 on a zone 5 h 30 min east goes back to 14 August 18:30, and 31
// December 1999 22:15 on a zone 5 h west goes on to 03:15 on 1 January 2000.
TEST(UniversalMoment, RollsTheDateWithTheTime) {
    struct Case {
        const char* what;
        BirthDetails birth;
        const char* text;
    } cases[] = {
        {"east zone carries back a day", At(15, 8, 1947, 0, 0, 5, 30, true),
         "Universal Time: 14 August 1947, 18:30"},
        {"west zone carries on a day", At(31, 12, 1999, 22, 15, 5, 0, false),
         "Universal Time: 1 January 2000, 03:15"},
        {"hour 24 is the next day", At(28, 2, 2000, 24, 0, 0, 0, false, false, 0),
         "Universal Time: 29 February 2000, 00:00"},
        {"daylight saving, west", At(4, 7, 1976, 12, 0, 5, 0, false, true),
         "Universal Time: 4 July 1976, 16:00"},
        {"back over a year's end", At(1, 1, 1905, 3, 10, 10, 0, true),
         "Universal Time: 31 December 1904, 17:10"},
    };
    for (const Case& c : cases) EXPECT_EQ(UniversalMomentText(c.birth), c.text) << c.what;
}

// The 31 April case would roll back to 30 April 19:30 if converted, but the calendar check refuses
// it before any conversion.
TEST(UniversalMoment, SaysNoSuchDateForADayTheMonthDoesNotHave) {
    struct Case {
        const char* what;
        BirthDetails birth;
        const char* text;
    } cases[] = {
        {"31 February", At(31, 2, 1947, 12, 0, 5, 30, true),
         "Universal Time: no such date (31 February 1947)"},
        {"29 February outside a leap year", At(29, 2, 1905, 0, 0, 0, 0, false, false, 0),
         "Universal Time: no such date (29 February 1905)"},
        {"31 April, even when the zone would carry it back a day",
         At(31, 4, 1990, 1, 0, 5, 30, true), "Universal Time: no such date (31 April 1990)"},
        {"29 February of a leap year is a day", At(29, 2, 2048, 12, 0, 0, 0, false, false, 0),
         "Universal Time: 29 February 2048, 12:00"},
        {"31 March is a day", At(31, 3, 1990, 23, 0, 5, 0, false),
         "Universal Time: 1 April 1990, 04:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(UniversalMomentText(c.birth), c.text) << c.what;
}

TEST(UniversalMoment, FollowsTheZoneRowsDirectionNotTheLongitudes) {
    // Madrid, 3 deg 42' W, on Central European Time with summer time: two hours ahead of UT.
    const BirthDetails madrid = testing::Birth(1, 7, 1975, 12, 0, 1, 0, 3, 42, false, true, true);
    // Noon less the 1 h zone and 1 h of summer time gives 10:00, even though the longitude is
    // west.
    EXPECT_EQ(UniversalMomentText(madrid), "Universal Time: 1 July 1975, 10:00");
}

// Solar time is longitude / 15. At 75 deg E that is 5 h, exactly 3 h from the 8 h zone, which
// stays silent. At 74 deg 59' it is about 4.999 h, just over 3 h away, so the note appears. The
// last case stays silent because summer time is left out.
TEST(ZoneDistanceNote, SpeaksOnlyWhenTheZoneIsFarFromTheLongitude) {
    struct Case {
        const char* what;
        BirthDetails birth;
        bool note;
    } cases[] = {
        {"Delhi on Indian time", testing::Birth(1, 1, 2000, 0, 0, 5, 30, 77, 13, true), false},
        {"Madrid on Central European Time",
         testing::Birth(1, 1, 2000, 0, 0, 1, 0, 3, 42, false, false, true), false},
        {"Greenwich zone at Greenwich", testing::Birth(1, 1, 2000, 0, 0, 0, 0, 0, 0, true), false},
        // Kashgar, 76 deg E, keeps Beijing time: 2 h 56 min from its solar time, no note.
        {"just under three hours", testing::Birth(1, 1, 2000, 0, 0, 8, 0, 76, 0, true), false},
        {"exactly three hours", testing::Birth(1, 1, 2000, 0, 0, 8, 0, 75, 0, true), false},
        {"just over three hours", testing::Birth(1, 1, 2000, 0, 0, 8, 0, 74, 59, true), true},
        {"Delhi with West chosen by mistake",
         testing::Birth(1, 1, 2000, 0, 0, 5, 30, 77, 13, false, false, true), true},
        {"New York with an east row by mistake",
         testing::Birth(1, 1, 2000, 0, 0, 5, 0, 74, 0, false, false, true), true},
        {"daylight saving does not count",
         testing::Birth(1, 7, 2000, 0, 0, 8, 0, 75, 0, true, true), false},
    };
    // Only whether the note is empty is checked, not its wording.
    for (const Case& c : cases) EXPECT_EQ(!ZoneDistanceNote(c.birth).empty(), c.note) << c.what;
}

}  // namespace
}  // namespace tarabead
