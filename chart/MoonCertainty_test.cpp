// Checks of the Moon's position in its sign and nakshatra and of the instants at which it enters
// and leaves the nakshatra, against an independent implementation of the same series and against
// the series itself.
#include "chart/MoonCertainty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chart/CivilMoment.h"
#include "core/testing/Births.h"

namespace tarabead::modVedicEphemeris {
namespace {

using testing::Birth;

constexpr double SecondsPerCentury = 36525.0 * 86400;
constexpr double MinuteInCenturies = 60 / SecondsPerCentury;

// T of a Universal Time given as a civil date and clock time, through the calculation's own day
// number.
double TOfUniversalTime(int year, int month, int day, int hour, int minute, int second) {
    const double ut = hour + minute / 60.0 + second / 3600.0;
    return ((JulianDayNumber(month, day, year) - 2451545) + ut / 24 - 0.5) / 36525;
}

// Distance in degrees from a sidereal longitude to the start of nakshatra k, across 360/0.
double DegreesFromBoundary(double sidereal, int k) {
    double d = std::fmod(sidereal - k * (40.0 / 3) + 540, 360.0) - 180;
    return std::fabs(d);
}

int IndexAt(double T) { return NakshatraIndex(SiderealMoonLongitude(T)); }

TEST(MoonCertainty, WorkedExampleA) {
    const BirthDetails delhi = Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);
    const MoonNakshatraResult reading = ComputeMoonNakshatra(delhi);
    const MoonCertainty c = MoonCertaintyAt(reading.T);

    EXPECT_EQ(c.Sidereal, reading.Sidereal);  // the same series, bit for bit
    EXPECT_EQ(c.Position.Nakshatra, reading.Index);
    EXPECT_EQ(SignDegreesText(c.Position), "3\u00B059\u2032 Cancer");
    EXPECT_EQ(DegreesMinutesText(c.Position), "3:59");
    EXPECT_EQ(c.Position.Pada, 1);

    // The crossings an independent implementation of the series finds, to within one second.
    EXPECT_NEAR(c.EnteredT * SecondsPerCentury,
                TOfUniversalTime(1947, 8, 14, 17, 27, 31) * SecondsPerCentury, 1.0);
    EXPECT_NEAR(c.LeavesT * SecondsPerCentury,
                TOfUniversalTime(1947, 8, 15, 14, 37, 30) * SecondsPerCentury, 1.0);
    EXPECT_EQ(IsoUtcText(c.EnteredT), "1947-08-14T17:27:31Z");
    EXPECT_EQ(IsoUtcText(c.LeavesT), "1947-08-15T14:37:30Z");
    // The birth lies 62 minutes after the Moon entered Pushya.
    EXPECT_EQ(static_cast<int>((c.BirthT - c.EnteredT) * SecondsPerCentury / 60), 62);
}

struct CrossingCase {
    const char* label;
    BirthDetails birth;
};

void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.label; }

class Crossings : public ::testing::TestWithParam<CrossingCase> {};

// Each crossing, fed back through the series, lands on its boundary; a minute to either side
// gives the two neighbouring names; the search stays cheap.
TEST_P(Crossings, LandOnTheBoundaryBetweenTheNeighbouringNames) {
    const double T = BirthMomentOf(GetParam().birth).T;
    const MoonCertainty c = MoonCertaintyAt(T);
    const int k = c.Position.Nakshatra;
    const int previous = (k + 26) % 27, next = (k + 1) % 27;

    ASSERT_LE(c.EnteredT, T);
    ASSERT_GT(c.LeavesT, T);
    const double days = (c.LeavesT - c.EnteredT) * 36525;
    EXPECT_GT(days, (40.0 / 3) / 15.5);
    EXPECT_LT(days, (40.0 / 3) / 11.5);

    EXPECT_LT(DegreesFromBoundary(SiderealMoonLongitude(c.EnteredT), k), 1e-6);
    EXPECT_LT(DegreesFromBoundary(SiderealMoonLongitude(c.LeavesT), next), 1e-6);
    EXPECT_EQ(IndexAt(c.EnteredT - MinuteInCenturies), previous);
    EXPECT_EQ(IndexAt(c.EnteredT + MinuteInCenturies), k);
    EXPECT_EQ(IndexAt(c.LeavesT - MinuteInCenturies), k);
    EXPECT_EQ(IndexAt(c.LeavesT + MinuteInCenturies), next);

    EXPECT_LT(c.EnteredEvaluations, 40);
    EXPECT_LT(c.LeavesEvaluations, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Chart, Crossings,
    ::testing::Values(
        CrossingCase{"A_1947_Delhi", Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true)},
        CrossingCase{"B_1976_NewYork_DST", Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false, true)},
        CrossingCase{"C_2000_Sydney", Birth(1, 1, 2000, 0, 0, 10, 0, 151, 12, true)},
        CrossingCase{"D_1908_Greenwich", Birth(29, 2, 1908, 23, 59, 0, 0, 0, 0, false)},
        CrossingCase{"FirstAcceptedDay", Birth(1, 1, 1905, 0, 0, 0, 0, 0, 0, false)},
        CrossingCase{"LastAcceptedMinute", Birth(31, 12, 2050, 23, 59, 0, 0, 0, 0, false)},
        // Revati, 2.6 minutes before the Moon passes 360 degrees into Ashwini.
        CrossingCase{"RevatiLeavingThroughZero", Birth(1, 10, 1947, 13, 42, 0, 0, 0, 0, false)},
        // Ashwini, entered through 0 degrees from Revati a few hours before.
        CrossingCase{"AshwiniEnteredThroughZero", Birth(1, 10, 1947, 18, 30, 0, 0, 0, 0, false)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MoonCertainty, EveryBirthOfTheAcceptedYearsIsBracketedCheaply) {
    // Births every 3.7 days or so from 1905 to 2050: the Moon at every speed and in every
    // nakshatra. Each birth lies between its crossings, which sit on their boundaries.
    int most = 0;
    for (double T = -0.951; T <= 0.51; T += 0.000101) {
        const MoonCertainty c = MoonCertaintyAt(T);
        const int k = c.Position.Nakshatra;
        ASSERT_LE(c.EnteredT, T) << T;
        ASSERT_GT(c.LeavesT, T) << T;
        ASSERT_LT((c.LeavesT - c.EnteredT) * 36525, (40.0 / 3) / 11.5) << T;
        ASSERT_LT(DegreesFromBoundary(SiderealMoonLongitude(c.EnteredT), k), 1e-6) << T;
        ASSERT_LT(DegreesFromBoundary(SiderealMoonLongitude(c.LeavesT), (k + 1) % 27), 1e-6) << T;
        most = std::max({most, c.EnteredEvaluations, c.LeavesEvaluations});
    }
    EXPECT_LT(most, 40);
}

TEST(MoonCertainty, TheWrapThroughZeroIsOneInstant) {
    const double revati = BirthMomentOf(Birth(1, 10, 1947, 13, 42, 0, 0, 0, 0, false)).T;
    const double ashwini = BirthMomentOf(Birth(1, 10, 1947, 18, 30, 0, 0, 0, 0, false)).T;
    const MoonCertainty before = MoonCertaintyAt(revati);
    const MoonCertainty after = MoonCertaintyAt(ashwini);
    ASSERT_EQ(before.Position.Nakshatra, 26);
    ASSERT_EQ(after.Position.Nakshatra, 0);
    // Revati's end, Ashwini's start, and boundary 0 or 27 sought from either side: one instant.
    EXPECT_NEAR(before.LeavesT * SecondsPerCentury, after.EnteredT * SecondsPerCentury, 1e-3);
    EXPECT_NEAR(FindBoundaryCrossing(revati, 0).T * SecondsPerCentury,
                after.EnteredT * SecondsPerCentury, 1e-3);
    EXPECT_NEAR(FindBoundaryCrossing(ashwini, 27).T * SecondsPerCentury,
                after.EnteredT * SecondsPerCentury, 1e-3);
    EXPECT_LT(before.LeavesT, ashwini);
    EXPECT_GT(after.EnteredT, revati);
}

TEST(MoonCertainty, ABirthOnTheBoundaryIsItsOwnCrossing) {
    // Whichever side of the boundary the found instant falls by rounding, a birth at that instant
    // has it as its entry (the nakshatra beginning there) or its exit (the one ending there),
    // never a crossing a day away.
    const double T = BirthMomentOf(Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true)).T;
    const double onBoundary = MoonCertaintyAt(T).EnteredT;
    const MoonCertainty c = MoonCertaintyAt(onBoundary);
    const bool inPushya = c.Position.Nakshatra == 7;
    ASSERT_TRUE(inPushya || c.Position.Nakshatra == 6);
    const double crossing = inPushya ? c.EnteredT : c.LeavesT;
    EXPECT_NEAR(crossing * SecondsPerCentury, onBoundary * SecondsPerCentury, 1e-3);
}

TEST(SiderealPosition, SignDegreesAndPadaAtTheirEdges) {
    struct Case {
        const char* what;
        double sidereal;
        const char* text;
        const char* nakshatra;
        int pada;
    } cases[] = {
        {"zero", 0.0, "0\u00B000\u2032 Aries", "Ashwini", 1},
        {"just below 3 deg 20'", 3.333333, "3\u00B019\u2032 Aries", "Ashwini", 1},
        {"3 deg 20'", 10.0 / 3, "3\u00B020\u2032 Aries", "Ashwini", 2},
        {"last quarter of Ashwini", 10.0, "10\u00B000\u2032 Aries", "Ashwini", 4},
        {"just below 30 deg", 29.99999, "29\u00B059\u2032 Aries", "Krittika", 1},
        {"30 deg", 30.0, "0\u00B000\u2032 Taurus", "Krittika", 2},
        {"40 deg", 40.0, "10\u00B000\u2032 Taurus", "Rohini", 1},
        {"worked example A", 93.98782321756244, "3\u00B059\u2032 Cancer", "Pushya", 1},
        {"120 deg", 120.0, "0\u00B000\u2032 Leo", "Magha", 1},
        {"just below 360", 359.99999999999994, "29\u00B059\u2032 Pisces", "Revati", 4},
    };
    for (const Case& c : cases) {
        const SiderealPosition p = SiderealPositionOf(c.sidereal);
        EXPECT_EQ(SignDegreesText(p), c.text) << c.what;
        EXPECT_EQ(NakshatraNames[p.Nakshatra], c.nakshatra) << c.what;
        EXPECT_EQ(p.Pada, c.pada) << c.what;
    }
    EXPECT_EQ(DegreesMinutesText(SiderealPositionOf(35.1)), "5:06");
}

TEST(SiderealPosition, PadaAndSignAgreeWithTheNakshatraEverywhere) {
    // Walk the zodiac in small steps: the pada counts the quarters of the nakshatra the index
    // names, and the sign and degree put the longitude back within its arc minute.
    for (double s = 0; s < 360; s += 0.0123) {
        const SiderealPosition p = SiderealPositionOf(s);
        ASSERT_EQ(p.Nakshatra, NakshatraIndex(s)) << s;
        const double within = s - p.Nakshatra * (40.0 / 3);
        ASSERT_EQ(p.Pada, static_cast<int>(within / (10.0 / 3)) + 1) << s;
        const double back = p.Sign * 30 + p.Degrees + p.Minutes / 60.0;
        ASSERT_LE(back, s + 1e-9) << s;
        ASSERT_GT(back + 1 / 60.0, s) << s;
    }
}

TEST(CivilMoment, RoundTripsThroughTheDayNumber) {
    struct Case {
        int year, month, day, hour, minute, second;
    } cases[] = {
        {2000, 1, 1, 12, 0, 0},    {2000, 1, 1, 0, 0, 0},    {1999, 12, 31, 23, 59, 59},
        {2000, 2, 29, 6, 30, 15},  {1905, 1, 1, 0, 0, 0},    {2050, 12, 31, 23, 59, 59},
        {1947, 8, 14, 17, 27, 31}, {1908, 2, 29, 23, 59, 0}, {1900, 2, 28, 23, 59, 59},
        {1900, 3, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const double T = TOfUniversalTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(CivilMomentOf(T),
                  (CivilMoment{c.year, c.month, c.day, c.hour, c.minute, c.second}))
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    }
}

TEST(CivilMoment, RoundsToTheNearestSecondAndShiftsByTheClockOffset) {
    const double second = 1 / SecondsPerCentury;
    EXPECT_EQ(IsoUtcText(0.4 * second), "2000-01-01T12:00:00Z");
    EXPECT_EQ(IsoUtcText(0.6 * second), "2000-01-01T12:00:01Z");
    EXPECT_EQ(IsoUtcText(-0.6 * second), "2000-01-01T11:59:59Z");
    EXPECT_EQ(IsoUtcText(-0.5 / 36525 - 0.6 * second), "1999-12-31T23:59:59Z");
    // 14 August 1947, 18:30 UT is midnight in Delhi and 13:30 the day before in New York.
    const double T = TOfUniversalTime(1947, 8, 14, 18, 30, 0);
    EXPECT_EQ(CivilMomentOf(T, 330), (CivilMoment{1947, 8, 15, 0, 0, 0}));
    EXPECT_EQ(CivilMomentOf(T, -300), (CivilMoment{1947, 8, 14, 13, 30, 0}));
}

TEST(ClockOffsetMinutes, FollowsTheBirthMomentsDirection) {
    struct Case {
        const char* what;
        BirthDetails birth;
        int minutes;
    } cases[] = {
        {"east", Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true), 330},
        {"east with daylight saving", Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true, true), 390},
        {"west", Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false), -300},
        {"west with daylight saving", Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false, true), -240},
        // The zone row's own direction, whatever side of Greenwich the place lies on.
        {"west place on an east row (Madrid on CET)",
         Birth(1, 6, 1990, 12, 0, 1, 0, 3, 42, false, false, true), 60},
        {"east place on a west row", Birth(1, 6, 1990, 12, 0, 1, 0, 0, 0, true, false, false), -60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockOffsetMinutes(c.birth), c.minutes) << c.what;
        // The birth's own clock reading comes back from its T.
        const CivilMoment clock = CivilMomentOf(BirthMomentOf(c.birth).T, c.minutes);
        EXPECT_EQ(clock.Hour, c.birth.Hour) << c.what;
        EXPECT_EQ(clock.Minute, c.birth.Minute) << c.what;
        EXPECT_EQ(clock.Day, c.birth.Day) << c.what;
    }
}

}  // namespace
}  // namespace tarabead::modVedicEphemeris
