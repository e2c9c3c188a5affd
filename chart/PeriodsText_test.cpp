// Checks of the words and figures the periods are shown with: worked example A, the counting of
// years, months and days, dates on two clocks, and how far a minute of birth time moves the dates.
#include "chart/PeriodsText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/ReadingLines.h"
#include "core/testing/Births.h"

namespace tarabead::dasha {
namespace {

using modVedicEphemeris::MoonCertainty;
using testing::Birth;

constexpr double MinuteInCenturies = 1 / (36525.0 * 1440);

const BirthDetails Delhi1947 = Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);

MoonCertainty MoonOf(const BirthDetails& details) {
    return modVedicEphemeris::MoonCertaintyAt(modVedicEphemeris::BirthMomentOf(details).T);
}

TEST(PeriodsText, WorkedExampleA) {
    const MoonCertainty moon = MoonOf(Delhi1947);
    const BirthBalance balance = BalanceAtBirth(moon.BirthT, moon.Sidereal);
    EXPECT_EQ(BalanceText(balance), "Saturn, 18 years 0 months 24 days");
    const std::vector<Period> periods = PeriodsOf(balance, 2);
    const Period& saturn = periods[0];
    const Period& mercury = periods[10];
    const Period& saturnMercury = periods[2];
    EXPECT_EQ(PeriodName(saturn), "Saturn");
    EXPECT_EQ(PeriodName(saturnMercury), "Saturn \u2013 Mercury");
    // Saturn's period ends at 20:54 UT, 02:24 the next morning on Indian Time.
    EXPECT_EQ(PeriodDateText(saturn.StartT, 0), "1946-09-08");
    EXPECT_EQ(PeriodDateText(saturn.EndT, 0), "1965-09-07");
    EXPECT_EQ(PeriodDateText(saturn.EndT, 330), "1965-09-08");
    EXPECT_EQ(PeriodDateText(saturnMercury.StartT, 0), "1949-09-10");
    EXPECT_EQ(AgeText(moon.BirthT, saturn.StartT), "before birth");
    EXPECT_EQ(AgeText(moon.BirthT, saturnMercury.StartT), "2 years 0 months 27 days");
    // Mercury's period starts when the balance at birth has run out.
    EXPECT_EQ(AgeText(moon.BirthT, mercury.StartT), "18 years 0 months 24 days");
    EXPECT_EQ(AgeText(moon.BirthT, moon.BirthT), "0 years 0 months 0 days");
    // Pushya from 22:57 to 20:07 the next evening: 1270 minutes for Saturn's 19 years.
    EXPECT_NEAR(DaysPerBirthMinute(moon), -(19 * 365.25 / 1270 - 1 / 1440.0), 0.01);
    EXPECT_EQ(MinuteShiftLine(moon),
              "Each minute of birth time moves these dates by about 5 days (a later birth, "
              "earlier dates).");
    EXPECT_EQ(OtherLordLine(moon), "");
}

TEST(PeriodsText, YearsMonthsDaysAndClocks) {
    struct Case {
        double Years;
        const char* Text;
    } cases[] = {
        {0, "0 years 0 months 0 days"},
        {1 + 1 / 12.0 + 1.5 / 365.25, "1 year 1 month 1 day"},
        {2 + 2 / 12.0 + 2.5 / 365.25, "2 years 2 months 2 days"},
        {19, "19 years 0 months 0 days"},
        {6.999, "6 years 11 months 30 days"},  // a month is 30.4375 days
    };
    for (const Case& c : cases) EXPECT_EQ(YearsMonthsDaysText(c.Years), c.Text) << c.Years;
    EXPECT_EQ(ClockText(330), "UTC+05:30");
    EXPECT_EQ(ClockText(-240), "UTC-04:00");
    EXPECT_EQ(ClockText(0), "UTC+00:00");
    EXPECT_EQ(ClockText(-210), "UTC-03:30");  // Newfoundland
    EXPECT_EQ(ClockText(345), "UTC+05:45");   // Kathmandu
}

// The figure under the table against what the ephemeris does: the birth period's start of a birth
// one minute later, from the Moon's own place then.
TEST(PeriodsText, AMinuteOfBirthTimeMovesTheDatesAsTheMoonDoes) {
    const BirthDetails births[] = {
        Delhi1947, Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false, true),  // New York
        Birth(1, 1, 2000, 12, 0, 0, 0, 0, 0, true),                     // Greenwich
    };
    for (const BirthDetails& b : births) {
        const MoonCertainty moon = MoonOf(b);
        const BirthBalance now = BalanceAtBirth(moon.BirthT, moon.Sidereal);
        const double laterT = moon.BirthT + MinuteInCenturies;
        const BirthBalance later =
            BalanceAtBirth(laterT, modVedicEphemeris::SiderealMoonLongitude(laterT));
        ASSERT_EQ(later.Nakshatra, now.Nakshatra);
        const double movedDays = (later.StartT - now.StartT) * 36525;
        EXPECT_NEAR(DaysPerBirthMinute(moon), movedDays, 0.05 * std::fabs(movedDays)) << b.Year;
    }
}

// A Moon in nakshatra k whose crossings lie the given minutes before and after the birth.
MoonCertainty Placed(int nakshatra, double minutesSinceEntry, double minutesUntilExit) {
    MoonCertainty moon{};
    moon.BirthT = -0.5;
    moon.EnteredT = moon.BirthT - minutesSinceEntry * MinuteInCenturies;
    moon.LeavesT = moon.BirthT + minutesUntilExit * MinuteInCenturies;
    const double part = minutesSinceEntry / (minutesSinceEntry + minutesUntilExit);
    moon.Sidereal = (nakshatra + part) * 360.0 / 27;
    moon.Position.Nakshatra = nakshatra;
    moon.Position.Pada = 1;
    return moon;
}

TEST(PeriodsText, HowSureTheDatesAre) {
    const int krittika = 2, pushya = 7, revati = 26, ashwini = 0;
    struct Case {
        const char* What;
        MoonCertainty Moon;
        const char* Shift;
        const char* OtherLord;
    } cases[] = {
        {"Sun's 6 years over 1600 minutes", Placed(krittika, 800, 800),
         "Each minute of birth time moves these dates by about 1.4 days (a later birth, earlier "
         "dates).",
         ""},
        {"7 minutes before leaving Pushya", Placed(pushya, 1263, 7), nullptr, ""},
        {"6 minutes before leaving Pushya", Placed(pushya, 1264, 6), nullptr,
         "The birth is too close to the edge of Pushya to call: a birth a few minutes later would "
         "have the Moon in Ashlesha, and the whole sequence would begin with Mercury\u2019s "
         "period instead of Saturn\u2019s."},
        {"2 minutes into Pushya", Placed(pushya, 2, 1268), nullptr,
         "The birth is too close to the edge of Pushya to call: a birth a few minutes earlier "
         "would have the Moon in Punarvasu, and the whole sequence would begin with "
         "Jupiter\u2019s period instead of Saturn\u2019s."},
        {"Revati's end: Ashwini's Ketu", Placed(revati, 1300, 3), nullptr,
         "The birth is too close to the edge of Revati to call: a birth a few minutes later would "
         "have the Moon in Ashwini, and the whole sequence would begin with Ketu\u2019s period "
         "instead of Mercury\u2019s."},
        {"Ashwini's start: Revati's Mercury", Placed(ashwini, 1, 1300), nullptr,
         "The birth is too close to the edge of Ashwini to call: a birth a few minutes earlier "
         "would have the Moon in Revati, and the whole sequence would begin with "
         "Mercury\u2019s period instead of Ketu\u2019s."},
    };
    for (const Case& c : cases) {
        if (c.Shift != nullptr) {
            EXPECT_EQ(MinuteShiftLine(c.Moon), c.Shift) << c.What;
        }
        EXPECT_EQ(OtherLordLine(c.Moon), c.OtherLord) << c.What;
        // The sentence comes exactly when the reading's own line says too close to call.
        EXPECT_EQ(OtherLordLine(c.Moon).empty(),
                  modVedicEphemeris::ReadingCertaintyLine(c.Moon).find("too close to call") ==
                      std::string::npos)
            << c.What;
    }
}

TEST(PeriodsText, ARealBirthTooCloseToCall) {
    // The Moon entered Pushya at 22:57:31 Delhi clock time on 14 August 1947.
    const MoonCertainty moon = MoonOf(Birth(14, 8, 1947, 23, 2, 5, 30, 77, 13, true));
    EXPECT_EQ(OtherLordLine(moon),
              "The birth is too close to the edge of Pushya to call: a birth a few minutes earlier "
              "would have the Moon in Punarvasu, and the whole sequence would begin with "
              "Jupiter\u2019s period instead of Saturn\u2019s.");
}

}  // namespace
}  // namespace tarabead::dasha
