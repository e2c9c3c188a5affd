// The Vimshottari dasha: the 120-year sequence of planetary periods that opens with the lord of
// the birth nakshatra, in the share of it the Moon had still to cross at the birth.
//
// Rules of the tradition (as in Parashara's Brihat Parashara Hora Shastra, ch. 46): nine lords in
// a fixed cycle with fixed lengths in years; nakshatra k (0 = Ashwini) has the lord at place
// k mod 9 of the cycle. The part f of the birth nakshatra the Moon has crossed decides the
// balance: the birth period has (1 - f) of its years left, and began f of its years before the
// birth. A period of lord A divides into sub-periods of every lord in cycle order starting with A,
// sub-period B lasting Y_A * Y_B / 120 years; each sub-period divides the same way again.
//
// Years are Julian years of 365.25 days, which makes a year exactly 0.01 of the Julian century
// the instants here are counted in: T, Julian centuries of 36525 days from J2000.0 in Universal
// Time, as everywhere in the chart.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tarabead::dasha {

/// The nine lords in the order of the cycle.
inline constexpr std::array<std::string_view, 9> LordNames{
    "Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
/// Length of each lord's period in years, in the order of LordNames; 120 years in all.
inline constexpr std::array<int, 9> LordYears{7, 20, 6, 10, 7, 18, 16, 19, 17};
/// Years of the whole cycle.
inline constexpr int CycleYears = 120;
/// A Julian year of 365.25 days in Julian centuries.
inline constexpr double YearInCenturies = 0.01;

/// Lord (index into LordNames) of nakshatra k, 0 to 26.
constexpr int LordOfNakshatra(int nakshatra) { return nakshatra % 9; }

/// The birth period.
struct BirthBalance {
    int Nakshatra;        ///< index k of the birth nakshatra, 0 to 26
    int Lord;             ///< lord of the birth period, index into LordNames
    double Crossed;       ///< f: part of the nakshatra the Moon had crossed, 0 to below 1
    double BalanceYears;  ///< (1 - f) * Y: years of the birth period left at the birth
    double BirthT;        ///< the birth, T
    double StartT;        ///< start of the birth period, f * Y years before the birth, T
};

/// The birth period of a birth at birthT whose Moon stands at sidereal longitude s (degrees,
/// 0 to below 360, as the reading computes it). The nakshatra is the reading's own
/// (NakshatraIndex), and f is kept within 0 to below 1 where rounding puts s a hair outside it.
BirthBalance BalanceAtBirth(double birthT, double sidereal);

/// One period at some level: Lords[0] the main period's lord, Lords[1] the sub-period's, Lords[2]
/// the third level's; -1 below the period's own level.
struct Period {
    std::array<int, 3> Lords{-1, -1, -1};
    int Level = 1;      ///< 1 main period (mahadasha), 2 sub-period, 3 third level
    double StartT = 0;  ///< start, T
    double EndT = 0;    ///< end, T: the next period's start
    double Years() const { return (EndT - StartT) / YearInCenturies; }
};

/// The nine main periods from the birth period's start, each followed at once by its
/// sub-periods down to depth (1 to 3 levels), each sub-period by its own: 9, 90 or 819 periods.
std::vector<Period> PeriodsOf(const BirthBalance& balance, int depth);

/// The periods running at T, main period first, to depth levels; empty when T lies outside the
/// 120 years from the birth period's start.
std::vector<Period> RunningAt(const BirthBalance& balance, double T, int depth = 3);

/// Age in Julian years of a person born at birthT at instant T.
constexpr double AgeInYears(double birthT, double T) { return (T - birthT) / YearInCenturies; }

/// Whole years, months and days of a length of time given in years, for people to read: whole
/// Julian years, then whole months of a twelfth of a Julian year (30.4375 days), then the whole
/// days of 24 hours left, each rounded down. 18.0673519 years read "18 years 0 months 24 days".
struct YearsMonthsDays {
    int Years, Months, Days;
};
YearsMonthsDays SplitYears(double years);

}  // namespace tarabead::dasha
