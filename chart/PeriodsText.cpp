/*
 * Builds the wording the periods of life are shown with: lord names and phrases, year-month-day
 * counts, dates read on the birth's clock, ages, the clock's UTC label, and the shift and edge
 * sentences that follow from the Moon's crossings. Counts come from SplitYears and AgeInYears,
 * dates from CivilMomentOf, and the edge check from NearestCrossingOf, so these texts only format
 * what those return.
 */
#include "chart/PeriodsText.h"

#include <cmath>
#include <cstdio>

#include "chart/CivilMoment.h"
#include "chart/ReadingLines.h"

namespace tarabead::dasha {

namespace {

constexpr std::string_view Dash = " \u2013 ";
// Minutes in a Julian century of 36525 days, used to turn one minute of birth time into T.
constexpr double MinutesPerCentury = 36525.0 * 1440;

std::string Counted(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// at() throws std::out_of_range for a lord outside LordNames instead of reading past the table.
std::string LordName(int lord) { return std::string(LordNames.at(static_cast<std::size_t>(lord))); }

}  // namespace

std::string PlanetPhrase(int lord) {
    const std::string name = LordName(lord);
    // Only the Sun and the Moon take the article in a sentence; other lords stay bare.
    return name == "Sun" || name == "Moon" ? "the " + name : name;
}

std::string YearsMonthsDaysText(double years) {
    const YearsMonthsDays s = SplitYears(years);
    return Counted(s.Years, "year", "years") + " " + Counted(s.Months, "month", "months") + " " +
           Counted(s.Days, "day", "days");
}

std::string BalanceText(const BirthBalance& balance) {
    return LordName(balance.Lord) + ", " + YearsMonthsDaysText(balance.BalanceYears);
}

std::string PeriodName(const Period& period) {
    std::string name;
    // Level counts the lords shown, so a level-2 period joins two names ("Saturn – Mercury"); the
    // first name takes no dash before it.
    for (int level = 0; level < period.Level; ++level) {
        if (level > 0) name += Dash;
        name += LordName(period.Lords.at(static_cast<std::size_t>(level)));
    }
    return name;
}

std::string PeriodDateText(double T, int clockOffsetMinutes) {
    const CivilMoment c = CivilMomentOf(T, clockOffsetMinutes);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.Year, c.Month, c.Day);
    return text;
}

std::string AgeText(double birthT, double T) {
    // Only a strictly earlier T counts as before birth; T equal to birthT gives "0 years 0 months
    // 0 days".
    if (T < birthT) return "before birth";
    return YearsMonthsDaysText(AgeInYears(birthT, T));
}

std::string ClockText(int clockOffsetMinutes) {
    // Hours and minutes are printed from the magnitude with the sign put in front, so -210 becomes
    // "UTC-03:30" rather than a negative minutes field.
    const int minutes = clockOffsetMinutes < 0 ? -clockOffsetMinutes : clockOffsetMinutes;
    char text[16];
    std::snprintf(text, sizeof text, "UTC%c%02d:%02d", clockOffsetMinutes < 0 ? '-' : '+',
                  minutes / 60, minutes % 60);
    return text;
}

double DaysPerBirthMinute(const modVedicEphemeris::MoonCertainty& moon) {
    const double minute = 1 / MinutesPerCentury;  // one minute, in centuries
    // The share of the nakshatra one minute crosses, taking the Moon's speed as even across the
    // nakshatra.
    const double crossedPerMinute = minute / (moon.LeavesT - moon.EnteredT);
    const double years =
        LordYears[static_cast<std::size_t>(LordOfNakshatra(moon.Position.Nakshatra))];
    // StartT = BirthT - f * Y years: the birth's minute, less the years the part f takes away.
    const double startMoves = minute - crossedPerMinute * years * YearInCenturies;
    return startMoves * 36525.0;
}

std::string MinuteShiftLine(const modVedicEphemeris::MoonCertainty& moon) {
    const double days = std::fabs(DaysPerBirthMinute(moon));
    char figure[32];
    // Whole days from 2 up (5.46 gives "5 days"); one decimal below (1.37 gives "1.4 days").
    if (days >= 2)
        std::snprintf(figure, sizeof figure, "%.0f days", days);
    else
        std::snprintf(figure, sizeof figure, "%.1f days", days);
    return "Each minute of birth time moves these dates by about " + std::string(figure) +
           " (a later birth, earlier dates).";
}

std::string OtherLordLine(const modVedicEphemeris::MoonCertainty& moon) {
    const modVedicEphemeris::NearestCrossing crossing = modVedicEphemeris::NearestCrossingOf(moon);
    // An empty text means the birth is far enough from either boundary, and the caller shows
    // nothing.
    if (!crossing.TooCloseToCall) return {};
    const int lord = LordOfNakshatra(moon.Position.Nakshatra);
    const int other = LordOfNakshatra(crossing.OtherNakshatra);
    const auto name = [](int nakshatra) {
        return std::string(
            modVedicEphemeris::NakshatraNames.at(static_cast<std::size_t>(nakshatra)));
    };
    return "The birth is too close to the edge of " + name(moon.Position.Nakshatra) +
           " to call: a birth a few minutes " + (crossing.Later ? "later" : "earlier") +
           " would have the Moon in " + name(crossing.OtherNakshatra) +
           ", and the whole sequence would begin with " + PlanetPhrase(other) +
           "\u2019s period instead of " + PlanetPhrase(lord) + "\u2019s.";
}

}  // namespace tarabead::dasha
