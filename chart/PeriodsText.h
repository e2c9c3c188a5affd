// The words and figures the periods of life are shown with, on screen and on paper alike: the
// balance at birth, how years, months and days are counted, dates and ages, and how far the dates
// move with the birth time.
#pragma once

#include <string>
#include <string_view>

#include "chart/MoonCertainty.h"
#include "chart/Vimshottari.h"

namespace tarabead::dasha {

/// How the lengths of time are counted, said wherever periods are shown.
inline constexpr std::string_view YearCountingNote =
    "A year here is the Julian year of 365.25 days, a month a twelfth of it (30.4375 days), and "
    "days are whole days; other year lengths are also used in the tradition.";

/// A lord's name as a sentence uses it: "Saturn", "the Sun", "the Moon".
std::string PlanetPhrase(int lord);

/// "18 years 0 months 24 days", "1 year 1 month 1 day": SplitYears in words.
std::string YearsMonthsDaysText(double years);

/// The balance at birth: "Saturn, 18 years 0 months 24 days".
std::string BalanceText(const BirthBalance& balance);

/// "Saturn", "Saturn – Mercury", "Saturn – Mercury – Ketu": the lords of a period down to its
/// own level.
std::string PeriodName(const Period& period);

/// "1946-09-08": the date at T on a clock running clockOffsetMinutes ahead of Universal Time,
/// the instant rounded to the second first.
std::string PeriodDateText(double T, int clockOffsetMinutes);

/// The person's age at T for a birth at birthT as YearsMonthsDaysText, or "before birth" for a
/// period that began before the birth (the birth period and its earlier sub-periods).
std::string AgeText(double birthT, double T);

/// "UTC+05:30": the clock the dates are read on, for a clock clockOffsetMinutes ahead of UT.
std::string ClockText(int clockOffsetMinutes);

/// Days by which every period's start moves for one minute more of birth time. A minute moves
/// the part of the nakshatra crossed by one minute over the Moon's time in it (LeavesT -
/// EnteredT), which moves the birth period's start by that part of the lord's years, less the
/// minute itself: negative, a later birth gives earlier dates.
double DaysPerBirthMinute(const modVedicEphemeris::MoonCertainty& moon);

/// "Each minute of birth time moves these dates by about 5 days (a later birth, earlier
/// dates)."; one decimal below 2 days ("about 1.3 days").
std::string MinuteShiftLine(const modVedicEphemeris::MoonCertainty& moon);

/// When the birth is too close to a nakshatra boundary to call (NearestCrossingOf), a plain
/// sentence that the whole sequence would begin with the lord of the neighbouring nakshatra;
/// otherwise an empty text.
std::string OtherLordLine(const modVedicEphemeris::MoonCertainty& moon);

}  // namespace tarabead::dasha
