#include "chart/Vimshottari.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "chart/MoonCertainty.h"
#include "chart/modVedicEphemeris.h"
#include "core/testing/Births.h"

namespace tarabead::dasha {
namespace {

constexpr double SecondsPerCentury = 36525.0 * 86400;

// T of a UT instant written "YYYY-MM-DDTHH:MM:SSZ".
double TOf(const std::string& iso) {
    int y, mo, d, h, mi, s;
    EXPECT_EQ(std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%dZ", &y, &mo, &d, &h, &mi, &s), 6) << iso;
    const double ut = h + mi / 60.0 + s / 3600.0;
    return ((modVedicEphemeris::JulianDayNumber(mo, d, y) - 2451545) + ut / 24 - 0.5) / 36525;
}

#define EXPECT_WITHIN_A_SECOND(t, iso)                          \
    EXPECT_LE(std::fabs((t)-TOf(iso)) * SecondsPerCentury, 1.0) \
        << modVedicEphemeris::IsoUtcText(t) << " vs " << (iso)

// The expected figures come from chart/testing/vimshottari_expected.py, which computes them
// apart from this code with Python's datetime; its output is copied here.
struct Case {
    const char* Name;
    const char* Birth;
    double Sidereal;
    const char* Lord;
    double Crossed, Balance;
    const char* MainStarts[9];  // the nine main periods' starts; the last one's end follows
    const char* LastEnd;
    const char* FirstSubStarts[9];  // the sub-periods of the first main period
};

const Case Cases[] = {
    {"worked example A",
     "1947-08-14T18:30:00Z",
     93.987823217562436,
     "Saturn",
     0.049086741317,
     18.0673519150,
     {"1946-09-08T02:54:25Z", "1965-09-07T20:54:25Z", "1982-09-08T02:54:25Z",
      "1989-09-07T20:54:25Z", "2009-09-07T20:54:25Z", "2015-09-08T08:54:25Z",
      "2025-09-07T20:54:25Z", "2032-09-07T14:54:25Z", "2050-09-08T02:54:25Z"},
     "2066-09-08T02:54:25Z",
     {"1946-09-08T02:54:25Z", "1949-09-10T21:57:25Z", "1952-05-21T01:06:25Z",
      "1953-06-29T20:45:25Z", "1956-08-29T11:45:25Z", "1957-08-11T11:27:25Z",
      "1959-03-12T18:57:25Z", "1960-04-20T14:36:25Z", "1963-02-25T13:42:25Z"}},
    {"Revati wraps to Ashwini's Ketu",
     "2000-01-01T12:00:00Z",
     355.0,
     "Mercury",
     0.625,
     6.375,
     {"1989-05-17T17:15:00Z", "2006-05-17T23:15:00Z", "2013-05-17T17:15:00Z",
      "2033-05-17T17:15:00Z", "2039-05-18T05:15:00Z", "2049-05-17T17:15:00Z",
      "2056-05-17T11:15:00Z", "2074-05-17T23:15:00Z", "2090-05-17T23:15:00Z"},
     "2109-05-18T17:15:00Z",
     {"1989-05-17T17:15:00Z", "1991-10-14T08:42:00Z", "1992-10-10T13:39:00Z",
      "1995-08-11T10:39:00Z", "1996-06-16T21:45:00Z", "1997-11-16T08:15:00Z",
      "1998-11-13T13:12:00Z", "2001-06-01T22:30:00Z", "2003-09-07T20:06:00Z"}},
    // 9 x 13 deg 20' is a hair above 120 in doubles, so the part crossed would come out below 0.
    {"exactly on Magha's first point",
     "1990-06-15T06:00:00Z",
     120.0,
     "Ketu",
     0.0,
     7.0,
     {"1990-06-15T06:00:00Z", "1997-06-15T00:00:00Z", "2017-06-15T00:00:00Z",
      "2023-06-15T12:00:00Z", "2033-06-15T00:00:00Z", "2040-06-14T18:00:00Z",
      "2058-06-15T06:00:00Z", "2074-06-15T06:00:00Z", "2093-06-15T00:00:00Z"},
     "2110-06-16T06:00:00Z",
     {"1990-06-15T06:00:00Z", "1990-11-11T09:27:00Z", "1992-01-11T12:27:00Z",
      "1992-05-18T08:33:00Z", "1992-12-17T10:03:00Z", "1993-05-15T13:30:00Z",
      "1994-06-03T01:48:00Z", "1995-05-09T23:24:00Z", "1996-06-17T19:03:00Z"}},
};

TEST(Vimshottari, PeriodsAgreeWithAnIndependentCalculation) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        const BirthBalance b = BalanceAtBirth(TOf(c.Birth), c.Sidereal);
        EXPECT_EQ(LordNames[static_cast<std::size_t>(b.Lord)], c.Lord);
        EXPECT_NEAR(b.Crossed, c.Crossed, 1e-11);
        EXPECT_GE(b.Crossed, 0.0);
        EXPECT_NEAR(b.BalanceYears, c.Balance, 1e-9);

        const std::vector<Period> periods = PeriodsOf(b, 2);
        ASSERT_EQ(periods.size(), 90u);
        for (int i = 0; i < 9; ++i) {
            const Period& main = periods[static_cast<std::size_t>(i * 10)];
            EXPECT_EQ(main.Level, 1);
            EXPECT_EQ(main.Lords[0], (b.Lord + i) % 9);
            EXPECT_WITHIN_A_SECOND(main.StartT, c.MainStarts[i]);
        }
        EXPECT_WITHIN_A_SECOND(periods.back().EndT, c.LastEnd);
        for (int j = 0; j < 9; ++j) {
            const Period& sub = periods[static_cast<std::size_t>(1 + j)];
            EXPECT_EQ(sub.Level, 2);
            EXPECT_EQ(sub.Lords[0], b.Lord);
            EXPECT_EQ(sub.Lords[1], (b.Lord + j) % 9);
            EXPECT_WITHIN_A_SECOND(sub.StartT, c.FirstSubStarts[j]);
        }
    }
}

// The worked example from the birth details themselves, through the reading's own longitude.
TEST(Vimshottari, WorkedExampleFromTheBirthDetails) {
    const auto r = modVedicEphemeris::ComputeMoonNakshatra(
        testing::Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true));
    const BirthBalance b = BalanceAtBirth(r.T, r.Sidereal);
    EXPECT_EQ(LordNames[static_cast<std::size_t>(b.Lord)], "Saturn");
    EXPECT_NEAR(b.BalanceYears, 18.0673519, 1e-7);
    const YearsMonthsDays balance = SplitYears(b.BalanceYears);
    EXPECT_EQ(balance.Years, 18);
    EXPECT_EQ(balance.Months, 0);
    EXPECT_EQ(balance.Days, 24);
}

// Every level fills its parent exactly, in cycle order from the parent's own lord, and the third
// level has its 729 periods.
TEST(Vimshottari, EachLevelDividesItsParentInCycleOrder) {
    const BirthBalance b = BalanceAtBirth(TOf("1975-03-02T04:10:00Z"), 217.5);
    const std::vector<Period> all = PeriodsOf(b, 3);
    ASSERT_EQ(all.size(), 9u + 81u + 729u);
    std::array<std::vector<const Period*>, 3> levels;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Period& p = all[i];
        levels[static_cast<std::size_t>(p.Level - 1)].push_back(&p);
        if (p.Level == 1) continue;
        // The parent is the nearest earlier period one level up.
        std::size_t at = i;
        while (all[at].Level != p.Level - 1) --at;
        const Period& parent = all[at];
        const int parentLord = parent.Lords[static_cast<std::size_t>(parent.Level - 1)];
        const int lord = p.Lords[static_cast<std::size_t>(p.Level - 1)];
        const int place = (lord - parentLord + 9) % 9;
        EXPECT_NEAR(p.Years(), parent.Years() * LordYears[static_cast<std::size_t>(lord)] / 120,
                    1e-9);
        if (place == 0) {
            EXPECT_EQ(p.StartT, parent.StartT);
        }
        if (place == 8) {
            EXPECT_EQ(p.EndT, parent.EndT);
        }
    }
    // Each level runs without a gap or an overlap from the first start to the last end.
    for (const auto& level : levels) {
        for (std::size_t i = 1; i < level.size(); ++i)
            EXPECT_NEAR(level[i]->StartT, level[i - 1]->EndT, 1e-15);
    }
    const int third = static_cast<int>(levels[2].size());
    EXPECT_EQ(third, 729);
    EXPECT_NEAR((all.back().EndT - all.front().StartT) / YearInCenturies, 120.0, 1e-9);
}

// The period running at an instant: the last second of a period is still that period, its end is
// the next one's start, and outside the 120 years nothing runs.
TEST(Vimshottari, RunningPeriodAtItsEdges) {
    const BirthBalance b = BalanceAtBirth(TOf("1947-08-14T18:30:00Z"), 93.987823217562436);
    const std::vector<Period> mains = PeriodsOf(b, 1);
    const double second = 1 / SecondsPerCentury;
    const Period& saturn = mains[0];
    const Period& mercury = mains[1];
    EXPECT_EQ(RunningAt(b, saturn.EndT - second, 1).front().Lords[0], saturn.Lords[0]);
    EXPECT_EQ(RunningAt(b, saturn.EndT, 1).front().Lords[0], mercury.Lords[0]);
    EXPECT_TRUE(RunningAt(b, saturn.StartT - second).empty());
    EXPECT_TRUE(RunningAt(b, mains.back().EndT).empty());

    // At the birth: Saturn, Saturn-Saturn, and the third level inside it.
    const std::vector<Period> atBirth = RunningAt(b, b.BirthT);
    ASSERT_EQ(atBirth.size(), 3u);
    EXPECT_EQ(atBirth[1].Lords[1], b.Lord);
    EXPECT_LE(atBirth[2].StartT, b.BirthT);
    EXPECT_GT(atBirth[2].EndT, b.BirthT);
    EXPECT_NEAR(AgeInYears(b.BirthT, b.BirthT + 0.3), 30.0, 1e-12);
}

TEST(Vimshottari, YearsReadAsYearsMonthsAndDays) {
    const struct {
        double Years;
        int Y, M, D;
    } cases[] = {
        {18.0673519150, 18, 0, 24},  // 24.6 days
        {1.5, 1, 6, 0},              // six twelfths exactly
        {0.999, 0, 11, 30},          // 364.88 days: 11 months and 30.07 days
        {7.0, 7, 0, 0},
    };
    for (const auto& c : cases) {
        const YearsMonthsDays s = SplitYears(c.Years);
        EXPECT_EQ(s.Years, c.Y) << c.Years;
        EXPECT_EQ(s.Months, c.M) << c.Years;
        EXPECT_EQ(s.Days, c.D) << c.Years;
    }
}

}  // namespace
}  // namespace tarabead::dasha
