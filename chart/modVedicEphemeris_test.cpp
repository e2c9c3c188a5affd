// Checks of the chart calculation against worked examples computed in full double precision.
// Doubles are compared for equality: the calculation is specified to the last bit.
#include "chart/modVedicEphemeris.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "chart/Sines.h"
#include "chart/testing/Readings.h"
#include "core/testing/Births.h"

namespace tarabead::modVedicEphemeris {
namespace {

using testing::Birth;

struct WorkedExample {
    const char* label;
    BirthDetails birth;
    double ut, jdn, t, lPrime, d, m, mPrime, f, e, sigma, lambda, correction, sidereal, quotient;
    int index;
    const char* name;
};

void PrintTo(const WorkedExample& e, std::ostream* os) { *os << e.label; }

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, EveryQuantityToTheLastBit) {
    const WorkedExample& x = GetParam();
    const MoonNakshatraResult r = ComputeMoonNakshatra(x.birth);
    EXPECT_EQ(r.UT, x.ut);
    EXPECT_EQ(r.JDN, x.jdn);
    EXPECT_EQ(r.T, x.t);
    EXPECT_EQ(r.LPrime, x.lPrime);
    EXPECT_EQ(r.D, x.d);
    EXPECT_EQ(r.M, x.m);
    EXPECT_EQ(r.MPrime, x.mPrime);
    EXPECT_EQ(r.F, x.f);
    EXPECT_EQ(r.E, x.e);
    EXPECT_NEAR(r.Sigma, x.sigma, 1e-14);  // published rounded to 14 decimals
    EXPECT_EQ(r.Lambda, x.lambda);
    EXPECT_EQ(MoonLongitude(r.T), x.lambda);
    EXPECT_EQ(r.Correction, x.correction);
    EXPECT_EQ(Ayanamsa(r.T), x.correction);
    EXPECT_EQ(r.Sidereal, x.sidereal);
    EXPECT_EQ(r.Quotient, x.quotient);
    EXPECT_EQ(r.Index, x.index);
    EXPECT_EQ(r.Name, x.name);
}

// A: Delhi, independence night. B: New York with daylight saving. C: Sydney at the epoch date.
// D: Greenwich on a leap day, one minute before midnight.
INSTANTIATE_TEST_SUITE_P(
    Chart, WorkedExamples,
    ::testing::Values(
        WorkedExample{"A_1947_Delhi", Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true), -5.5, 2432413,
                      -0.5238255760894365, -251882.1087384043, -232944.45099976714,
                      -18499.694148103288, -249834.00833479245, -253020.3030995159,
                      1.001315914639508, -0.78160586799179, 117.10965572771966, -23.121832510157226,
                      93.98782321756244, 7.049086741317183, 7, "Pushya"},
        WorkedExample{"B_1976_NewYork_DST", Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false, true),
                      16.0, 2442964, -0.23493041295916042, -112846.14564864086, -104308.93618157436,
                      -8099.742641778722, -111973.56362486506, -113425.57742108806,
                      1.000590676495993, -1.88945237794925, 191.96489898119762, -23.532044710539108,
                      168.4328542706585, 12.632464070299388, 12, "Hasta"},
        WorkedExample{"C_2000_Sydney", Birth(1, 1, 2000, 0, 0, 10, 0, 151, 12, true), -10.0,
                      2451545, -0.00002509696554871093, 206.2380956622497, 286.6753508422888,
                      356.62564227506294, 122.98716785917341, 81.14519491304974, 1.0000000631439607,
                      5.98572246519341, 212.2238181274431, -23.853693975011666, 188.37012415243146,
                      14.12775931143236, 14, "Swati"},
        WorkedExample{"D_1908_Greenwich_West", Birth(29, 2, 1908, 23, 59, 0, 0, 0, 0, false),
                      23.983333333333334, 2418001, -0.9183709977945091, -441764.14793573256,
                      -408622.55128456256, -32702.954626108545, -438110.6368015669,
                      -443665.44687356637, 1.0023043802313079, -0.95240243776044, 314.8996618296951,
                      -22.570937683267672, 292.3287241464274, 21.924654310982056, 21, "Shravana"},
        // Longitude 0 deg 0' counts as west whichever side was chosen.
        WorkedExample{"D_1908_Greenwich_East", Birth(29, 2, 1908, 23, 59, 0, 0, 0, 0, true),
                      23.983333333333334, 2418001, -0.9183709977945091, -441764.14793573256,
                      -408622.55128456256, -32702.954626108545, -438110.6368015669,
                      -443665.44687356637, 1.0023043802313079, -0.95240243776044, 314.8996618296951,
                      -22.570937683267672, 292.3287241464274, 21.924654310982056, 21, "Shravana"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(JulianDayNumber, CalendarReformAndTheAcceptedYears) {
    struct Case {
        int month, day, year;
        double jdn;
    } cases[] = {
        {10, 15, 1582, 2299171},  // last date read in the Julian calendar
        {10, 16, 1582, 2299162},  // first date corrected to the Gregorian calendar
        {1, 1, 1905, 2416847},    // first accepted year
        {12, 31, 2050, 2470172},  // last accepted day
        {1, 1, 2000, 2451545},    // the epoch J2000.0
        {2, 31, 2001, 2451972},   // an out-of-range day counts on into March (3 March 2001)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JulianDayNumber(c.month, c.day, c.year), c.jdn)
            << c.day << "/" << c.month << "/" << c.year;
    }
    // The same count written with floors of double quotients, as the program first computed it,
    // over every month of a wide span of years (negative ones too) and days past both ends.
    const auto withDoubleFloors = [](int month, int day, int year) {
        const double a = (year + 4800.0) * 12 + month - 3;
        const double r = a - 12 * std::floor(a / 12);
        double j = std::floor((2 * r + 7 + 365 * a) / 12) + day + std::floor(a / 48) - 32083;
        if (j > 2299171) j = j + std::floor(a / 4800) - std::floor(a / 1200) + 38;
        return j;
    };
    for (int year = -6000; year <= 4000; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day : {-40, 0, 1, 15, 31, 400}) {
                ASSERT_EQ(JulianDayNumber(month, day, year), withDoubleFloors(month, day, year))
                    << day << "/" << month << "/" << year;
            }
        }
    }
}

TEST(WrapLongitude, AgreesWithTheRepeatedTurnsAtEveryEdge) {
    // The loop the value must match: add 360 while below 0, subtract 360 while above 360.
    const auto loop = [](double lambda) {
        while (lambda < 0) lambda += 360;
        while (lambda > 360) lambda -= 360;
        return lambda;
    };
    for (double lambda : {0.0, 360.0, 720.0, 1080.0, -360.0, -720.0, 359.5, 360.5, 720.25, -0.25,
                          -359.75, -251882.1087384043 + -0.78160586799179, 1e-300}) {
        const double wrapped = WrapLongitude(lambda);
        EXPECT_EQ(wrapped, loop(lambda)) << lambda;
        EXPECT_EQ(std::signbit(wrapped), std::signbit(loop(lambda))) << lambda;
    }
    EXPECT_EQ(WrapLongitude(720.0), 360.0);  // an exact multiple above one turn stays 360
    EXPECT_FALSE(std::signbit(WrapLongitude(-720.0)));

    // The sizes the series gives, and the doubles on either side of whole turns, where a
    // remainder taken from a rounded quotient would be one turn off.
    std::mt19937_64 random(360);
    std::uniform_real_distribution<double> longitudes(-500'000, 500'000);
    std::vector<double> values;
    for (int i = 0; i < 20'000; ++i) values.push_back(longitudes(random));
    for (double turns : {1.0, 2.0, 3.0, 700.0, -1.0, -2.0, -701.0, 1388.0, 1e9}) {
        double v = turns * 360;
        for (int n = 0; n < 4; ++n) v = std::nextafter(v, -1e300);
        for (int n = 0; n < 9; ++n, v = std::nextafter(v, 1e300)) values.push_back(v);
    }
    for (double lambda : values) {
        // Past the loop's reach (here only above 360): the library's remainder, then the same
        // last step.
        const double expected = std::abs(lambda) < 1e6          ? loop(lambda)
                                : std::fmod(lambda, 360.0) == 0 ? 360.0
                                                                : std::fmod(lambda, 360.0);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(WrapLongitude(lambda)),
                  std::bit_cast<std::uint64_t>(expected))
            << std::hexfloat << lambda;
    }
}

// A published value beside the bit-exact examples: J. Meeus, Astronomical Algorithms, 2nd ed.
// (1998), example 47.a, the Moon on 1992 April 12 at 0h TD (JDE 2448724.5), apparent longitude
// before nutation lambda = 133.162655 degrees from his full series of 60 terms with the additive
// terms A1 to A3. The 25 leading terms leave out the smaller 35 and the additive terms, which
// here sum to about +16.5 arc seconds, so the program's series must agree to within 20".
TEST(MoonLongitude, AgreesWithMeeusWorkedExampleWithinTheTruncation) {
    const double T = (2448724.5 - 2451545.0) / 36525.0;
    const double lambda = MoonLongitude(T);
    EXPECT_NEAR(lambda, 133.162655, 20.0 / 3600.0);
    EXPECT_LT(lambda, 133.162655);  // the left-out terms are positive at this moment
}

std::vector<BirthDetails> RandomBirths(std::size_t count, unsigned seed) {
    std::mt19937_64 random(seed);
    std::vector<BirthDetails> births(count);
    for (BirthDetails& b : births) b = testing::RandomBirth(random);
    return births;
}

// Many readings at once give each reading's own result, to the last bit of every quantity, in
// groups of any size and with any count left over.
TEST(ComputeMoonNakshatras, EachResultIsTheSingleReadingsBitForBit) {
    const std::vector<BirthDetails> births = RandomBirths(77, 27);
    std::vector<MoonNakshatraResult> together(births.size());
    ComputeMoonNakshatras(births.data(), together.data(), births.size());
    for (std::size_t i = 0; i < births.size(); ++i) {
        ASSERT_TRUE(testing::SameBits(together[i], ComputeMoonNakshatra(births[i])))
            << "reading " << i;
    }
}

// The fast sines change nothing: readings spread over every accepted date and time come out
// the same, to the last bit, as with the C library's std::sin for every angle.
TEST(ComputeMoonNakshatras, TheSameAsWithTheLibrarysSines) {
    const std::vector<BirthDetails> births = RandomBirths(40'000, 1947);
    std::vector<MoonNakshatraResult> fast(births.size()), library(births.size());
    ComputeMoonNakshatras(births.data(), fast.data(), births.size());
    detail::UseWideSines(false);
    ComputeMoonNakshatras(births.data(), library.data(), births.size());
    detail::UseWideSines(true);
    for (std::size_t i = 0; i < births.size(); ++i) {
        ASSERT_TRUE(testing::SameBits(fast[i], library[i])) << "reading " << i;
    }
}

TEST(Ayanamsa, AtTheEpoch) { EXPECT_EQ(Ayanamsa(0), -23.853725713528487); }

TEST(MoonLongitude, StaysWithinOneTurnOverTheAcceptedYears) {
    // From 1 January 1905 to the end of 2050 in steps of a little over a day.
    for (double t = -0.951; t <= 0.51; t += 0.0000301) {
        const double lambda = MoonLongitude(t);
        ASSERT_GE(lambda, 0.0) << t;
        ASSERT_LE(lambda, 360.0) << t;
    }
}

TEST(BirthMoment, ZoneDirectionIsTheRowsOwnAndDaylightSavingIsAnHourEarlier) {
    struct Case {
        const char* what;
        BirthDetails birth;
        double ut;
    } cases[] = {
        {"east, zone subtracted", Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true), -5.5},
        {"east with daylight saving", Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true, true), -6.5},
        {"west, zone added", Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false), 17.0},
        {"west with daylight saving", Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false, true), 16.0},
        // Central European Time (row 20) at Madrid, 3 deg 42' W: an east zone at a west place.
        {"west place with an east zone row",
         Birth(1, 6, 1990, 12, 0, 1, 0, 3, 42, false, false, true), 11.0},
        {"west place, east zone, daylight saving",
         Birth(1, 7, 1975, 12, 0, 1, 0, 3, 42, false, true, true), 10.0},
        {"5 deg W with row 20", Birth(1, 6, 1990, 12, 0, 1, 0, 5, 0, false, false, true), 11.0},
        {"longitude 0 with row 20", Birth(1, 6, 1990, 12, 0, 1, 0, 0, 0, false, false, true), 11.0},
        {"longitude 0 marked east with row 20",
         Birth(1, 6, 1990, 12, 0, 1, 0, 0, 0, true, false, true), 11.0},
        {"east place with a west zone row",
         Birth(1, 6, 1990, 12, 0, 5, 0, 10, 0, true, false, false), 17.0},
        {"offset 0 with daylight saving, either side",
         Birth(1, 6, 1990, 12, 0, 0, 0, 0, 0, true, true), 11.0},
        {"offset 0 with daylight saving, no direction",
         Birth(1, 6, 1990, 12, 0, 0, 0, 0, 0, true, true, false), 11.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeMoonNakshatra(c.birth).UT, c.ut) << c.what;
    }
}

// An exact offset (no row has it) stands for the zone row and the daylight-saving hour alike:
// UT = clock time - offset, in whole seconds, so a whole minute of UT comes out as exact as a
// double holds it.
TEST(BirthMoment, AnExactOffsetIsTakenToTheSecond) {
    const struct {
        int Hour, Minute, OffsetSeconds;
        double UT;
    } cases[] = {
        {20, 21, 5 * 3600 + 45 * 60, 14.6},                             // Kathmandu, +5:45
        {12, 0, 3 * 3600 + 6 * 60 + 52, 8.0 + 53 / 60.0 + 8 / 3600.0},  // Riyadh 1939, +3:06:52
        {12, 0, -(4 * 3600 + 40 * 60), 16.0 + 40 / 60.0},               // Santo Domingo 1917
        {1, 0, 12 * 3600 + 45 * 60, -11.75},  // Chatham, +12:45: the day before in UT
    };
    for (const auto& c : cases) {
        BirthDetails b = testing::Birth(21, 1, 1990, c.Hour, c.Minute, 9, 0, 0, 0, false, true);
        b.ExactOffset = true;
        b.ExactOffsetSeconds = c.OffsetSeconds;
        EXPECT_DOUBLE_EQ(BirthMomentOf(b).UT, c.UT) << c.OffsetSeconds;
    }
    BirthDetails kathmandu = testing::Birth(21, 1, 1990, 20, 21, 0, 0, 85, 19, true);
    kathmandu.ExactOffset = true;
    kathmandu.ExactOffsetSeconds = 20700;
    EXPECT_EQ(BirthMomentOf(kathmandu).UT, 14.6);  // bit for bit: printed "14.6"
}

TEST(BirthMoment, Hour24IsMidnightOfTheNextDay) {
    const auto late = ComputeMoonNakshatra(Birth(31, 12, 1999, 24, 0, 5, 30, 77, 13, true));
    const auto early = ComputeMoonNakshatra(Birth(1, 1, 2000, 0, 0, 5, 30, 77, 13, true));
    EXPECT_EQ(late.T, early.T);
    EXPECT_EQ(late.Lambda, early.Lambda);
    EXPECT_EQ(late.Name, early.Name);
}

TEST(BirthMoment, LatitudeAndExactLongitudeDoNotMatter) {
    BirthDetails base = Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);
    BirthDetails other = base;
    other.LatitudeDegrees = 999;
    other.LatitudeMinutes = 75;
    other.LatitudeSouth = true;
    other.LongitudeDegrees = 150;
    other.LongitudeMinutes = 999;
    const auto a = ComputeMoonNakshatra(base);
    const auto b = ComputeMoonNakshatra(other);
    EXPECT_EQ(a.Lambda, b.Lambda);
    EXPECT_EQ(a.Sidereal, b.Sidereal);
    EXPECT_EQ(a.Name, b.Name);
}

TEST(NakshatraIndex, BoundariesAndTheWrapThroughZero) {
    struct Case {
        double lambda, correction;
        const char* name;
    } cases[] = {
        {63, -23, "Rohini"},               // s = 40 exactly: (60 x 40) / 800 = 3
        {23, -23, "Ashwini"},              // s = 0
        {10, -23, "Revati"},               // wraps once: s = 347
        {10, -23.5, "Uttara Bhadrapada"},  // s = 346.5
        {116.6, -23.1, "Pushya"},          // s = 93.5, just past 93 deg 20'
    };
    for (const Case& c : cases) {
        const double s = SiderealLongitude(c.lambda, c.correction);
        EXPECT_EQ(NakshatraNames[NakshatraIndex(s)], c.name) << c.lambda << " " << c.correction;
    }
    EXPECT_EQ(SiderealLongitude(0, -23.1), SiderealLongitude(360, -23.1));
    EXPECT_EQ(NakshatraIndex(359.99999999999994), 26);
}

TEST(NakshatraNames, EveryDivisionIsReachedInOrder) {
    // Walk the Moon through a month in 2000 and record where each name is first met: the 27
    // names come one after the other, each division spans 13 deg 20'.
    int previous = -1, changes = 0;
    for (int hour = 0; hour < 24 * 28; ++hour) {
        BirthDetails b = Birth(6, 1, 2000, 0, 0, 0, 0, 0, 0, false);
        b.Day = static_cast<std::int16_t>(6 + hour / 24);
        b.Hour = static_cast<std::int16_t>(hour % 24);
        const auto r = ComputeMoonNakshatra(b);
        ASSERT_GE(r.Index, 0);
        ASSERT_LE(r.Index, 26);
        EXPECT_EQ(r.Index, static_cast<int>(r.Sidereal / (40.0 / 3)));
        if (previous >= 0 && r.Index != previous) {
            EXPECT_EQ(r.Index, (previous + 1) % 27) << "hour " << hour;
            ++changes;
        }
        previous = r.Index;
    }
    EXPECT_GE(changes, 26);
}

}  // namespace
}  // namespace tarabead::modVedicEphemeris
